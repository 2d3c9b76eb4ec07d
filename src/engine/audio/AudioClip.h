#pragma once

#include "engine/core/Weak.h"

#include <string>

struct Mix_Chunk;

namespace brindle
{

class Audio;

// A sound decoded from an ordinary audio file (WAV or OGG), ready to play. Made by Audio::LoadClip.
class AudioClip
{
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Seconds. Known also when the sound system is silent, so that everything still ends on time.
    double Length() const { return _length; }
    bool IsLoaded() const { return _chunk != nullptr; }
    // Frees the sound data; whatever plays it stops, and playing it later does nothing. False when it was not loaded.
    bool Unload();

private:
    friend class Audio;
    AudioClip(Audio& audio, std::string name, Mix_Chunk* chunk, double length);

    Weak<Audio> _audio;
    std::string _name;
    Mix_Chunk* _chunk;
    double _length;
};

} // namespace brindle
