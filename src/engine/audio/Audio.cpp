/*
 * Plays sounds and music through SDL's mixer, keeping one voice slot for each mixer channel under
 * the same index. Starting a sound fills a slot. Advance then counts its played time, moves its
 * fade and ends it when its length is up, so the slots and not the mixer tell what is playing. A
 * change of volume, mute or fade reaches the mixer through Apply, which works out the heard volume
 * afresh. Voices share ownership of their clips, while the list of loaded clips is weak and serves
 * to unload them before the mixer closes.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace brindle
{

namespace
{

// The rate at which the sound tool renders every clip, so that loading one resamples nothing.
constexpr int Frequency = 44100;

// Opens the mixer on the given driver, or SDL's choice when null.
bool OpenMixer(const char* driver)
{
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Reset on success and failure alike, so that the forced driver holds for this one start only.
    if (driver)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started)
        return false;
    // About 23 ms a buffer: short enough for a tap's sound to land in its frame.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0)
    {
        // Takes back the start above, so that a failed opening leaves room to try another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int MixerVolume(float volume)
{
    // Scales to the mixer's 0 to 128: 0.3 gives 38.4, rounded to 38. The clamp also matters
    // because the mixer takes a negative volume as a question and changes nothing.
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

AudioClip::AudioClip(Audio& audio, std::string name, Mix_Chunk* chunk, double length)
    : _audio(audio), _name(std::move(name)), _chunk(chunk), _length(length)
{}

AudioClip::~AudioClip()
{
    Unload();
}

bool AudioClip::Unload()
{
    if (!_chunk)
        return false;
    // Null once the sound system is gone. Voices playing this clip must end before the chunk is
    // freed, since the mixer reads its samples from there.
    if (Audio* audio = _audio.Get())
        audio->Forget(*this);
    Mix_FreeChunk(_chunk);
    // Marks the clip as unloaded, so that the destructor after an explicit Unload frees nothing
    // twice.
    _chunk = nullptr;
    return true;
}

Audio::Audio(Console& console, const Time& time, bool silent) : _console(console), _time(time)
{
    int opened = 0;
    // The mixer and its channels are shared by the whole process, so a second system would play
    // over the first one's slots.
    Mix_QuerySpec(nullptr, nullptr, &opened);
    if (opened != 0)
        throw std::logic_error("Only one sound system can be open at a time");

    std::string reason;
    if (!silent && !OpenMixer(nullptr))
    {
        reason = SDL_GetError();
        silent = true;
        _console.LogWarning(fmt::format("No sound device ({}): the game plays silently", reason));
    }
    // Reached when silence was asked for or when the real device failed. The dummy driver lets all
    // other code run unchanged without a speaker.
    if (silent && !OpenMixer("dummy"))
        throw std::runtime_error(fmt::format("Sound could not start, not even silently: {}", SDL_GetError()));
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL can also pick the dummy driver by itself, for instance through its environment variable.
    _silent = silent || (driver && std::string_view(driver) == "dummy");

    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        _console.LogWarning(fmt::format("OGG sound files cannot be read: {}", Mix_GetError()));
    Mix_AllocateChannels(Channels);
    // The mixer does not say which device it opened; being the only one open, it is the first that is not stopped.
    // Ids from 2 are those of SDL_OpenAudioDevice.
    for (SDL_AudioDeviceID id = 2; id < 64 && !_device; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            _device = id;
}

Audio::~Audio()
{
    // Closing waits for the device's thread, which must not be held then.
    HoldDevice(false);
    Mix_HaltChannel(-1);
    // Drops the voices' shares in their clips; a clip held by nobody else is freed here, while the
    // mixer is still open.
    for (auto& voice : _voices)
        voice.reset();
    // Clips that outlive the mixer must not free their data into a closed one.
    for (const auto& weak : _clips)
        if (const auto clip = weak.lock())
            clip->Unload();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> Audio::LoadClip(std::string name, std::string_view fileContents)
{
    SDL_RWops* source = SDL_RWFromConstMem(fileContents.data(), int(fileContents.size()));
    // The 1 has the mixer close the source, on failure too. The samples are decoded into the
    // chunk, so the file contents are needed only during this call.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk)
        throw std::runtime_error(fmt::format("The sound {} could not be read: {}", name, Mix_GetError()));

    int frequency = Frequency, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    // The device may have opened at another rate than asked, and the chunk has been converted to
    // what it uses. At 44100 Hz, two channels and 16 bits, a second takes 176400 bytes, so a chunk
    // of 352800 bytes lasts 2 seconds.
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const double length = double(chunk->alen) / bytesPerSecond;

    // Sweeps out clips that have died, so that the list does not grow with every load.
    std::erase_if(_clips, [](const std::weak_ptr<AudioClip>& clip) { return clip.expired(); });
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(*this, std::move(name), chunk, length));
    _clips.push_back(clip);
    return clip;
}

std::shared_ptr<AudioClip> Audio::LoadClipFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("The sound file {} could not be opened", file.string()));
    std::ostringstream contents;
    contents << stream.rdbuf();
    // The clip is named after the file without its folders: sounds/tap.ogg becomes tap.ogg.
    return LoadClip(file.filename().string(), contents.str());
}

Audio::Voice* Audio::Find(VoiceId voice)
{
    // A voice that has ended is not found. The pointer holds only until its slot is ended or
    // refilled.
    for (auto& slot : _voices)
        if (slot && slot->Id == voice)
            return &*slot;
    return nullptr;
}

const Audio::Voice* Audio::Find(VoiceId voice) const
{
    return const_cast<Audio*>(this)->Find(voice);
}

int Audio::FreeChannel()
{
    for (int channel = 0; channel < Channels; ++channel)
        if (!_voices[channel])
            return channel;
    // Everything is busy: the sound nearest its end gives way. Music and loops are kept while anything else plays.
    int chosen = -1;
    double least = 0.0;
    for (int channel = 0; channel < Channels; ++channel)
    {
        const Voice& voice = *_voices[channel];
        // A 2 second sound played for 1.5 has 0.5 left and gives way before one with 1 second
        // left. Loops and music count as endless; if nothing else plays, the lowest channel goes,
        // as a tie does not replace the choice.
        const double left = voice.Loop || voice.IsMusic ? 1e9 : voice.Clip->Length() - voice.Played;
        if (chosen < 0 || left < least)
        {
            chosen = channel;
            least = left;
        }
    }
    End(chosen);
    return chosen;
}

VoiceId Audio::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool isMusic, float fade)
{
    // Zero stands for no voice. PlayMusic relies on this when it is given no tune.
    if (!clip || !clip->IsLoaded())
        return 0;
    const int channel = FreeChannel();
    Voice voice;
    voice.Id = ++_lastId;
    voice.Clip = clip;
    voice.Loop = loop;
    voice.Volume = std::clamp(volume, 0.0f, 1.0f);
    voice.IsMusic = isMusic;
    voice.Fade = fade;
    // With the target equal to the fade, Advance leaves the volume alone; PlayMusic sets another
    // target afterwards.
    voice.FadeTarget = fade;
    _voices[channel] = std::move(voice);
    // Set before it starts, so that nothing is heard at the wrong volume.
    Apply(channel);
    // The last argument counts repeats: -1 goes on without end, 0 plays once.
    if (Mix_PlayChannel(channel, clip->_chunk, loop ? -1 : 0) < 0)
        _console.LogWarning(fmt::format("The sound {} could not be played: {}", clip->Name(), Mix_GetError()));
    return _voices[channel]->Id;
}

VoiceId Audio::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop)
{
    return Start(clip, volume, loop, false, 1.0f);
}

float Audio::Heard(const Voice& voice) const
{
    const bool muted = voice.Muted || (voice.IsMusic && _musicMuted);
    // Music at volume 1, half faded in, with the music volume at 0.4 is heard at 0.2. Other sounds
    // ignore the music volume and the music mute.
    return muted ? 0.0f : voice.Volume * voice.Fade * (voice.IsMusic ? _musicVolume : 1.0f);
}

float Audio::HeardVolume(VoiceId voice) const
{
    const Voice* found = Find(voice);
    return found ? Heard(*found) : 0.0f;
}

void Audio::Apply(int channel)
{
    Mix_Volume(channel, MixerVolume(Heard(*_voices[channel])));
}

void Audio::End(int channel)
{
    // The channel stops first: the slot may hold the last share in the clip, whose end frees the
    // samples being played.
    Mix_HaltChannel(channel);
    _voices[channel].reset();
}

void Audio::Forget(AudioClip& clip)
{
    // Goes through every channel, as one clip can play on several at once.
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->Clip.get() == &clip)
            End(channel);
}

void Audio::Stop(VoiceId voice)
{
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->Id == voice)
            End(channel);
}

bool Audio::IsPlaying(VoiceId voice) const
{
    return voice != 0 && Find(voice) != nullptr;
}

double Audio::PlayedSeconds(VoiceId voice) const
{
    const Voice* found = Find(voice);
    if (!found)
        return 0.0;
    const double length = found->Clip->Length();
    // Played keeps growing over the rounds of a loop, so a 2 second loop reports 1 second after 5.
    // The length test avoids dividing by zero.
    return found->Loop && length > 0.0 ? std::fmod(found->Played, length) : found->Played;
}

void Audio::SetVolume(VoiceId voice, float volume)
{
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->Id == voice)
        {
            _voices[channel]->Volume = std::clamp(volume, 0.0f, 1.0f);
            Apply(channel);
        }
}

void Audio::SetMuted(VoiceId voice, bool muted)
{
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->Id == voice)
        {
            // The volume itself is kept, so unmuting brings it back; time runs on meanwhile.
            _voices[channel]->Muted = muted;
            Apply(channel);
        }
}

int Audio::PlayingCount() const
{
    // Muted voices and music on its way out count too, as they still hold a channel.
    return int(std::count_if(_voices.begin(), _voices.end(), [](const auto& voice) { return voice.has_value(); }));
}

VoiceId Audio::PlayMusic(const std::shared_ptr<AudioClip>& tune, float fadeSeconds, bool loop)
{
    // A tune that is already playing and not on its way out goes on without a restart, under its
    // old id.
    if (tune && Music() == tune.get())
    {
        for (const auto& voice : _voices)
            if (voice && voice->IsMusic && voice->FadeTarget > 0.0f)
                return voice->Id;
    }
    // Fade per second: a fade of 2 seconds gives 0.5. Zero means a change at once.
    const float speed = fadeSeconds > 0.0f ? 1.0f / fadeSeconds : 0.0f;
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->IsMusic)
        {
            // Includes music still fading from an earlier change. The old tune keeps its channel
            // and sinks while the new one rises.
            _voices[channel]->FadeTarget = 0.0f;
            _voices[channel]->FadeSpeed = speed;
            // Without a speed Advance could never bring the fade down, so the voice ends here.
            if (speed == 0.0f)
                End(channel);
        }
    const VoiceId id = Start(tune, 1.0f, loop, true, speed > 0.0f ? 0.0f : 1.0f);
    if (Voice* voice = Find(id))
    {
        voice->FadeTarget = 1.0f;
        voice->FadeSpeed = speed;
    }
    return id;
}

void Audio::StopMusic(float fadeSeconds)
{
    // With no tune, the playing music is sent out and nothing takes its place.
    PlayMusic(nullptr, fadeSeconds);
}

const AudioClip* Audio::Music() const
{
    // A target above zero leaves out tunes that are fading away, so the one found is the current
    // tune.
    for (const auto& voice : _voices)
        if (voice && voice->IsMusic && voice->FadeTarget > 0.0f)
            return voice->Clip.get();
    return nullptr;
}

void Audio::SetMusicVolume(float volume)
{
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->IsMusic)
            Apply(channel);
}

void Audio::SetMusicMuted(bool muted)
{
    _musicMuted = muted;
    for (int channel = 0; channel < Channels; ++channel)
        if (_voices[channel] && _voices[channel]->IsMusic)
            Apply(channel);
}

void Audio::Advance(double seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0))
        return;
    for (int channel = 0; channel < Channels; ++channel)
    {
        if (!_voices[channel])
            continue;
        Voice& voice = *_voices[channel];
        voice.Played += seconds;
        if (!voice.Loop && voice.Played >= voice.Clip->Length())
        {
            End(channel);
            continue;
        }
        if (voice.Fade != voice.FadeTarget)
        {
            const float step = float(seconds) * voice.FadeSpeed;
            // At speed 0.5, a step of 0.1 seconds moves the fade by 0.05. The limit makes it land
            // exactly on the target, from 0.98 on 1 and not 1.03, which the exact comparisons
            // around it need.
            voice.Fade = voice.Fade < voice.FadeTarget ? std::min(voice.FadeTarget, voice.Fade + step)
                                                       : std::max(voice.FadeTarget, voice.Fade - step);
            if (voice.Fade == 0.0f && voice.FadeTarget == 0.0f)
            {
                // Faded-out music gives its channel back. The voice reference is dead after this,
                // hence the jump to the next channel.
                End(channel);
                continue;
            }
            Apply(channel);
        }
    }
}

void Audio::OnPause(bool paused)
{
    if (paused)
    {
        Mix_Pause(-1);
        HoldDevice(true);
    }
    else
    {
        // Undoes the pause in reverse: the device is let go before the channels resume.
        HoldDevice(false);
        Mix_Resume(-1);
    }
}

void Audio::HoldDevice(bool hold)
{
    // A paused device's thread still wakes for every buffer to write silence. Holding the mixer's lock stops it
    // where it would mix, so that a minimised game uses no processor; calls into the mixer from this thread still
    // pass, as the lock is recursive.
    if (hold == _held || !_device)
        return;
    // Remembering the state keeps locks and unlocks in pairs. Two pauses in a row lock once, since
    // a recursive lock taken twice would need two unlocks.
    _held = hold;
    if (hold)
        SDL_LockAudioDevice(_device);
    else
        SDL_UnlockAudioDevice(_device);
}

} // namespace brindle
