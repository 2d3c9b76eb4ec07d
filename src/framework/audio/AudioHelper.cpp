/*
 * Turns a sound into a new Audio entity that holds its clip; no source is touched here. The two
 * button sounds share one path, which picks the clip through a pointer to an IAudioConfig getter
 * and ends in PlayClip.
 */
#include "framework/audio/AudioHelper.h"

#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/IAudioConfig.h"

namespace brindle
{
namespace
{

void PlayConfigured(Contexts& contexts, const AssetRef<AudioClip>& (IAudioConfig::*clip)() const)
{
    // Only the component's presence is tested: its Value is dereferenced below, so it must not be
    // null.
    if (!contexts.game.hasAudioConfig())
        return;
    Engine& engine = EngineOf(contexts);
    AudioHelper::PlayClip(contexts, GameAssets::Of(engine).Clip(engine, (*contexts.game.audioConfig().Value.*clip)()));
}

} // namespace

AudioEntity& AudioHelper::PlayClip(Contexts& contexts, const std::shared_ptr<AudioClip>& clip)
{
    AudioEntity& request = contexts.audio.CreateEntity();
    request.AddAudioClip(clip);
    return request;
}

void AudioHelper::ButtonDown(Contexts& contexts)
{
    PlayConfigured(contexts, &IAudioConfig::ButtonDownSfx);
}

void AudioHelper::ButtonUp(Contexts& contexts)
{
    PlayConfigured(contexts, &IAudioConfig::ButtonUpSfx);
}

} // namespace brindle
