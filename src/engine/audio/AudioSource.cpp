/*
 * Remembers the ids of the voices it started on the shared Audio service, one main voice and a
 * list of one-shots, and forwards stop, volume and mute to them. Volume and mute are also stored
 * here, so a sound started later begins with them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace brindle
{

Audio& AudioSource::Sound() const
{
    return Engine().Get<Audio>();
}

void AudioSource::Forget()
{
    const Audio& audio = Sound();
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !audio.IsPlaying(shot.Voice); });
}

void AudioSource::Play()
{
    Audio& audio = Sound();
    // Stopped before the active check, so calling this on a disabled source still ends the old
    // voice and leaves _main at 0.
    audio.Stop(_main);
    _main = 0;
    if (!IsActiveAndEnabled())
        return;
    _main = audio.Play(Clip, _volume, Loop);
    audio.SetMuted(_main, _muted);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!IsActiveAndEnabled())
        return;
    Forget();
    Audio& audio = Sound();
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    const VoiceId voice = audio.Play(clip, _volume * scale);
    if (voice == 0)
        return;
    audio.SetMuted(voice, _muted);
    // The scale is kept so that SetVolume can reapply it: at volume 0.5 and scale 0.5 the voice
    // starts at 0.25, and SetVolume(1) raises it to 0.5.
    _oneShots.push_back({voice, scale});
}

void AudioSource::Stop()
{
    // Looked up as a pointer and tested, unlike in Sound(), so that disabling the source without
    // an Audio service still clears the ids.
    Audio* audio = Engine().Find<Audio>();
    if (audio)
    {
        audio->Stop(_main);
        for (const auto& shot : _oneShots)
            audio->Stop(shot.Voice);
    }
    _main = 0;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    const Audio& audio = Sound();
    return audio.IsPlaying(_main) || std::any_of(_oneShots.begin(), _oneShots.end(),
                                                 [&](const OneShot& shot) { return audio.IsPlaying(shot.Voice); });
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Audio& audio = Sound();
    audio.SetVolume(_main, _volume);
    for (const auto& shot : _oneShots)
        audio.SetVolume(shot.Voice, _volume * shot.Scale);
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    Audio& audio = Sound();
    audio.SetMuted(_main, muted);
    for (const auto& shot : _oneShots)
        audio.SetMuted(shot.Voice, muted);
}

Tween FadeVolume(Tweens& tweens, AudioSource& source, float volume, float duration)
{
    // Both lambdas test this weak handle, since they may outlive the source.
    Weak<AudioSource> handle(source);
    return tweens
        .To([handle] { return handle ? handle->Volume() : 0.0f; },
            [handle](float value) {
                if (handle)
                    handle->SetVolume(value);
            },
            volume, duration)
        .SetOwner(source);
}

} // namespace brindle
