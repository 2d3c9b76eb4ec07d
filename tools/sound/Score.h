#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A score: a sound written as text, with instruments made of a few synthesis settings and tracks of notes.
// docs/sound.md describes the format.
namespace brindle::score
{

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw,
    Pulse,
    Noise
};

struct Oscillator
{
    Wave Shape = Wave::Sine;
    // Frequency as a multiple of the note's.
    double Ratio = 1.0;
    double Level = 1.0;
    // Cents above the note.
    double Detune = 0.0;
    // Share of each cycle that a pulse is high.
    double Width = 0.5;
};

// Seconds, except Sustain, a share of the peak. Decay and release fall to silence (−60 dB) in their time.
struct Envelope
{
    double Attack = 0.005;
    double Decay = 0.3;
    double Sustain = 0.7;
    double Release = 0.2;
};

enum class FilterKind
{
    None,
    Lowpass,
    Highpass,
    Bandpass
};

struct FilterSettings
{
    FilterKind Kind = FilterKind::None;
    double Cutoff = 20000.0; // Hz, at middle C when the cutoff follows the key
    double Q = 0.707;
    // The cutoff starts this many Hz higher (lower when negative) and settles over SweepTime seconds.
    double Sweep = 0.0;
    double SweepTime = 0.1;
    // 1 moves the cutoff an octave with each octave of the note; 0 keeps it still.
    double Keytrack = 0.0;
};

struct Instrument
{
    std::string Name;
    int Line = 0;
    std::vector<Oscillator> Oscillators;
    // A sine wave that bends the instrument's sine oscillators: its frequency ratio, its depth in radians, and the
    // seconds in which the depth falls to about a third (0 keeps it steady).
    double FmRatio = 0.0;
    double FmIndex = 0.0;
    double FmDecay = 0.0;
    Envelope Amp;
    // The note starts PitchFrom semitones off and glides onto its pitch in PitchTime seconds.
    double PitchFrom = 0.0;
    double PitchTime = 0.0;
    // Hz, semitones, and seconds before it sets in.
    double VibratoRate = 0.0;
    double VibratoDepth = 0.0;
    double VibratoDelay = 0.0;
    FilterSettings Filter;
    double Level = 1.0;
};

struct Note
{
    double Beat = 0.0;
    // How long the key is held, in beats; the release rings on after it.
    double Length = 1.0;
    // MIDI numbering: middle C (c4) is 60.
    double Pitch = 60.0;
    double Velocity = 1.0;
    // The score line that wrote it.
    int Line = 0;
};

struct Track
{
    std::string Name;
    int Line = 0;
    // Index into Score::Instruments.
    int Instrument = 0;
    double Volume = 1.0;
    // From −1 (left) to 1 (right); a mono sound ignores it.
    double Pan = 0.0;
    // Share of the track that also goes into the reverb.
    double Send = 0.0;
    std::vector<Note> Notes;
};

struct Reverb
{
    double Size = 0.5;       // 0 a small room, 1 a hall
    double Damp = 0.5;       // 0 bright, 1 dull
    double Predelay = 0.012; // seconds
};

enum class LevelKind
{
    Peak,
    Rms
};

struct Score
{
    // For messages: the file it came from.
    std::string Name;
    double Tempo = 120.0;
    int Meter = 4;
    int Channels = 1;
    // A loop is exactly this many beats long, and what rings past its end sounds again at its start.
    std::optional<double> LoopBeats;
    // Loudness of the finished sound in dBFS, measured as peak or as RMS over the whole sound.
    double Level = -6.0;
    LevelKind Measure = LevelKind::Peak;
    // Highest sample the limiter lets through, in dBFS.
    double Ceiling = -1.0;
    Reverb Room;
    std::vector<Instrument> Instruments;
    std::vector<Track> Tracks;

    double SecondsPerBeat() const { return 60.0 / Tempo; }
};

// Reads a score. Every fault throws std::runtime_error as "NAME:LINE: what is wrong".
Score ParseScore(std::string_view text, const std::string& name);

// A note name such as "c4", "f#3" or "bb5" as a MIDI number; nothing when it is not one.
std::optional<int> ParsePitch(std::string_view name);

} // namespace brindle::score
