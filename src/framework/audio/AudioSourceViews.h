#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "generated/AudioListeners.h"

#include <memory>
#include <string_view>

namespace brindle
{

class AudioSource;
class Contexts;

// The scene side of the one source that plays every sound effect.
class AudioSourceView final : public Behaviour
{
public:
    static constexpr std::string_view TemplateName = "AudioSource";

    Weak<brindle::AudioSource> AudioSource;

    // Gives the entity the source, marks it available for one-shots and links the object to it.
    void Link(AudioEntity& entity);
};

// Plays the clips of a play list that the entity hands it, one at a time, fading in when the entity's Volume comes
// and out when the entity goes. When a clip has played out it marks the entity Available, which asks for the next.
class MusicAudioSourceView final : public Behaviour,
                                   public IAudioClipListener,
                                   public IVolumeListener,
                                   public IAudioDestroyedListener,
                                   public IAnyMuteMusicListener,
                                   public IAnyMuteMusicRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "MusicAudioSource";
    static constexpr float FadeSeconds = 1.0f;

    Weak<brindle::AudioSource> AudioSource;

    void Link(Contexts& contexts, AudioEntity& entity);

    void OnAudioClip(AudioEntity& entity, const std::shared_ptr<AudioClip>& value) override;
    void OnVolume(AudioEntity& entity, float value) override;
    void OnDestroyed(AudioEntity& entity) override;
    void OnAnyMuteMusic(AudioEntity& entity) override;
    void OnAnyMuteMusicRemoved(AudioEntity& entity) override;

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void FollowMute();
    void FadeOutAndGo();
    // Ends the source once it has faded out: unlinks, lets the clip go unless another source plays it, and goes.
    void Release();

    Contexts* _contexts = nullptr;
    ecs::Retained<AudioEntity> _linkedEntity;
    bool _isPlaying = false;
    Tween _fade;
    std::shared_ptr<AudioClip> _clip;
};

// Registers the two source templates on the engine unless they are there already.
void RegisterAudioSourceTemplates(Engine& engine);

} // namespace brindle
