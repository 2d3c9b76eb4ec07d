#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// One clip playing on the mixer, as handed out by Audio::Play. 0 is none.
using VoiceId = std::uint64_t;

// The sound system: clips, a mixer of many voices, and music that cross-fades.
//
// Time is kept here, from the frames' unscaled time, and not by the sound device: a clip ends on time when it is
// muted, when the machine has no sound device, and in headless runs that go faster than real time.
class Audio final : public IEngineService
{
public:
    // Voices that can sound at once; the two music voices come out of these.
    static constexpr int Channels = 32;

    // Opens the sound device; without one (or when asked to be silent) plays on a device that goes nowhere.
    // Throws std::runtime_error only when not even that can be opened, or another Audio is open.
    Audio(Console& console, const Time& time, bool silent = false);
    ~Audio() override;

    // Nothing is heard: there is no sound device, or silence was asked for.
    bool IsSilent() const { return _silent; }

    // Decodes a whole file in memory; `name` is for messages. Throws std::runtime_error naming the clip.
    std::shared_ptr<AudioClip> LoadClip(std::string name, std::string_view fileContents);
    std::shared_ptr<AudioClip> LoadClipFile(const std::filesystem::path& file);

    // Plays a clip from its start. Returns 0 and plays nothing when the clip is missing or unloaded.
    // When every channel is busy, the voice closest to its end gives up its channel.
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f, bool loop = false);
    void Stop(VoiceId voice);
    // Until the clip has played for its length (never, when looping) or the voice is stopped.
    bool IsPlaying(VoiceId voice) const;
    // Seconds into the clip; 0 when not playing.
    double PlayedSeconds(VoiceId voice) const;
    // From 0 to 1. A muted voice goes on playing, unheard.
    void SetVolume(VoiceId voice, float volume);
    void SetMuted(VoiceId voice, bool muted);
    // How loud it is heard now, from 0 to 1, with mute, music volume and fades taken in.
    float HeardVolume(VoiceId voice) const;
    int PlayingCount() const;

    // One tune at a time: a new one fades in while the one before fades out over `fadeSeconds`.
    // The same clip again does nothing while it plays. Returns the tune's voice.
    VoiceId PlayMusic(const std::shared_ptr<AudioClip>& tune, float fadeSeconds = 1.0f, bool loop = true);
    void StopMusic(float fadeSeconds = 1.0f);
    // What plays or fades in now; null when music is stopping or stopped.
    const AudioClip* Music() const;
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    bool IsMusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

    // Moves every voice on by this many seconds: ends what has played out, and moves fades along.
    void Advance(double seconds);

    void OnFrameStart() override { Advance(_time.UnscaledDeltaTime()); }
    void OnPause(bool paused) override;

private:
    friend class AudioClip;

    struct Voice
    {
        VoiceId Id = 0;
        std::shared_ptr<AudioClip> Clip;
        double Played = 0.0;
        bool Loop = false;
        float Volume = 1.0f;
        bool Muted = false;
        bool IsMusic = false;
        // Music only: where the fade is and where it heads, per second.
        float Fade = 1.0f;
        float FadeTarget = 1.0f;
        float FadeSpeed = 0.0f;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    int FreeChannel();
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool isMusic, float fade);
    float Heard(const Voice& voice) const;
    void Apply(int channel);
    void End(int channel);
    void Forget(AudioClip& clip);
    void HoldDevice(bool hold);

    Console& _console;
    const Time& _time;
    bool _silent = false;
    // The device that the mixer opened, and whether its thread is held still while the game is paused.
    unsigned _device = 0;
    bool _held = false;
    std::array<std::optional<Voice>, Channels> _voices;
    VoiceId _lastId = 0;
    std::vector<std::weak_ptr<AudioClip>> _clips;
    float _musicVolume = 1.0f;
    bool _musicMuted = false;
};

} // namespace brindle
