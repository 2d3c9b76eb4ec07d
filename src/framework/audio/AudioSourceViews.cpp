/*
 * Ties Audio entities to sources in the scene. Music is driven by its entity: a clip starts
 * playback, a volume starts a fade, and the per-frame update marks the entity available once the
 * source falls silent. When the entity is destroyed, the view stays for the length of one fade,
 * then unlinks, gives up the clip and destroys its object. The templates set the source that
 * linking relies on, so a view has to come from one of them or be given a source first.
 */
#include "framework/audio/AudioSourceViews.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioEntityLink.h"
#include "generated/Contexts.h"

#include <string>

namespace brindle
{

void AudioSourceView::Link(AudioEntity& entity)
{
    entity.AddAudioSource(AudioSource);
    entity.isAvailable(true);
    Object().Link(std::make_unique<AudioEntityLink>(entity));
}

void MusicAudioSourceView::Link(Contexts& contexts, AudioEntity& entity)
{
    _contexts = &contexts;
    _linkedEntity = ecs::Retained<AudioEntity>(entity);
    entity.AddAudioDestroyedListener(Weak<IAudioDestroyedListener>(this));
    entity.AddAudioClipListener(Weak<IAudioClipListener>(this));
    entity.AddVolumeListener(Weak<IVolumeListener>(this));
    entity.AddAnyMuteMusicListener(Weak<IAnyMuteMusicListener>(this));
    entity.AddAnyMuteMusicRemovedListener(Weak<IAnyMuteMusicRemovedListener>(this));
    entity.AddAudioSource(AudioSource);
    entity.isAvailable(true);
    Object().Link(std::make_unique<AudioEntityLink>(entity));
    _isPlaying = false;
    // The mute listeners report changes, so a mute switched on before this point has to be read
    // once here.
    FollowMute();
    // Starts silent, so that the first Volume has something to rise from, for example from 0 to
    // 0.5 within FadeSeconds.
    AudioSource->SetVolume(0.0f);
}

void MusicAudioSourceView::OnAudioClip(AudioEntity& entity, const std::shared_ptr<AudioClip>& value)
{
    _isPlaying = true;
    // Withdrawn while the clip plays, so that the next one is not asked for until OnUpdate sees
    // this one end.
    entity.isAvailable(false);
    _clip = value;
    AudioSource->Clip = value;
    AudioSource->Play();
}

void MusicAudioSourceView::OnVolume(AudioEntity&, float value)
{
    // A fade still under way would go on writing its own volume against the new one.
    _fade.Kill();
    _fade = FadeVolume(Engine().Tweens(), *AudioSource, value, FadeSeconds);
}

void MusicAudioSourceView::OnAnyMuteMusic(AudioEntity&)
{
    FollowMute();
}

void MusicAudioSourceView::OnAnyMuteMusicRemoved(AudioEntity&)
{
    FollowMute();
}

void MusicAudioSourceView::FollowMute()
{
    if (_contexts)
        AudioSource->SetMuted(_contexts->audio.isMuteMusic());
}

void MusicAudioSourceView::OnUpdate()
{
    AudioEntity* entity = _linkedEntity.Get();
    // _isPlaying tells a clip that has ended from a source that was never started. It is cleared
    // below, so availability is set once for each clip and not in each silent frame.
    if (entity && entity->IsEnabled() && _isPlaying && !AudioSource->IsPlaying())
    {
        entity->isAvailable(true);
        _isPlaying = false;
    }
}

// The end of the entity, not of the scene object, which the overload without arguments handles.
// The object lives on until the fade is over.
void MusicAudioSourceView::OnDestroyed(AudioEntity& entity)
{
    entity.RemoveAudioDestroyedListener(*this);
    FadeOutAndGo();
}

namespace
{

// Whether an Audio entity other than the one given still plays or queues the clip.
bool IsClipInUse(AudioEntity& self, const AudioClip& clip)
{
    auto& context = static_cast<AudioContext&>(self.Owner());
    auto& holders = context.GetGroup(AudioMatcher::AnyOf(AudioMatcher::AudioClip(), AudioMatcher::PlayList()));
    for (AudioEntity& e : holders)
    {
        // The entity that is going may still hold the clip in its own components, and that must
        // not keep it loaded.
        if (&e == &self)
            continue;
        // Clips are compared by address, so two separately loaded objects of the same tune count
        // as different.
        if (e.hasAudioClip() && e.audioClip().Value.get() == &clip)
            return true;
        if (e.hasPlayList())
            for (const auto& queued : e.playList().Value)
                if (queued.get() == &clip)
                    return true;
    }
    return false;
}

} // namespace

void MusicAudioSourceView::FadeOutAndGo()
{
    _fade.Kill();
    // The callback holds the view weakly: if the object is destroyed during the fade, there is
    // nothing left to release and it does nothing.
    _fade = FadeVolume(Engine().Tweens(), *AudioSource, 0.0f, FadeSeconds)
                .OnComplete([view = Weak<MusicAudioSourceView>(this)] {
                    if (MusicAudioSourceView* live = view.Get())
                        live->Release();
                });
}

void MusicAudioSourceView::Release()
{
    SceneObject& object = Object();
    object.Unlink();
    // The source stops and lets go of the clip before the unload below, so it is not left playing
    // data that is being dropped.
    AudioSource->Stop();
    AudioSource->Clip.reset();
    // The next restaurant may already be playing the same tune from a source of its own: a clip that another
    // source holds stays loaded. After the run has ended there is nobody left to ask, and nobody left to play it.
    AudioEntity* entity = _linkedEntity.Get();
    if (_clip && _clip->IsLoaded() && !(entity && IsClipInUse(*entity, *_clip)))
    {
        if (!_clip->Unload())
            Engine().Console().LogError("Unloading clip " + _clip->Name() + " was unsuccessful");
    }
    _clip.reset();
    // Held until now because the check for other users of the clip needs the entity to reach its
    // context.
    _linkedEntity.Reset();
    object.Destroy();
}

void MusicAudioSourceView::OnDestroyed()
{
    // The object can go before a fade has finished, and the tween must not outlive the source it
    // drives.
    _fade.Kill();
}

void RegisterAudioSourceTemplates(Engine& engine)
{
    TemplateRegistry& templates = engine.Templates();
    if (!templates.Contains(AudioSourceView::TemplateName))
        templates.Register(std::string(AudioSourceView::TemplateName), [](SceneObject& root) {
            auto& view = root.Add<AudioSourceView>();
            view.AudioSource = root.Add<AudioSource>();
        });
    if (!templates.Contains(MusicAudioSourceView::TemplateName))
        templates.Register(std::string(MusicAudioSourceView::TemplateName), [](SceneObject& root) {
            auto& view = root.Add<MusicAudioSourceView>();
            auto& source = root.Add<AudioSource>();
            // The play list repeats the clip; the source itself never does.
            source.Loop = false;
            view.AudioSource = source;
        });
}

} // namespace brindle
