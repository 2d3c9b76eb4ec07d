#include "framework/audio/AudioHelper.h"

#include "framework/buttons/ButtonSounds.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{

AudioEntity& AudioHelper::PlayClip(Contexts& contexts, const std::shared_ptr<AudioClip>& clip)
{
    AudioEntity& request = contexts.audio.CreateEntity();
    request.AddAudioClip(clip);
    return request;
}

// The buttons' own sounds, so that a press sounds the same wherever it is asked for.
void AudioHelper::ButtonDown(Contexts& contexts)
{
    ButtonSounds::PlayDown(EngineOf(contexts));
}

void AudioHelper::ButtonUp(Contexts& contexts)
{
    ButtonSounds::PlayUp(EngineOf(contexts));
}

} // namespace brindle
