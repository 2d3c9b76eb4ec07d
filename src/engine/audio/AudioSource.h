#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace brindle
{

class Tweens;

// Plays sounds from a scene object: its own clip, and any number of one-shots mixed over it. Needs the engine's
// Audio service. Disabling or destroying it stops everything it plays.
class AudioSource final : public Behaviour
{
public:
    // What Play plays.
    std::shared_ptr<AudioClip> Clip;
    // Whether Play's clip starts again when it ends.
    bool Loop = false;

    // Plays Clip from its start, in place of what Play started before; one-shots go on.
    void Play();
    // Plays a clip once over whatever plays, at `volumeScale` of the source's volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    // While Play's clip or a one-shot sounds. Counted in frame time, so it also ends when muted or silent.
    bool IsPlaying() const;

    // From 0 to 1; applies at once to everything playing, one-shots included.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // A muted source goes on playing, unheard, and ends on time.
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);

protected:
    void OnDisabled() override { Stop(); }

private:
    struct OneShot
    {
        VoiceId Voice;
        float Scale;
    };

    Audio& Sound() const;
    void Forget();

    VoiceId _main = 0;
    std::vector<OneShot> _oneShots;
    float _volume = 1.0f;
    bool _muted = false;
};

// Moves a source's volume to `volume` over `duration` seconds; the tween dies with the source.
Tween FadeVolume(Tweens& tweens, AudioSource& source, float volume, float duration);

} // namespace brindle
