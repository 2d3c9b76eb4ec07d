/*
 * Turns a parsed score into finished samples in two stages. For each note, oscillators are summed,
 * filtered and shaped by an envelope into a dry mono voice. Then each voice is panned into a
 * shared mix and, when a track asks for it, into a stereo reverb send. The mastering steps run
 * last, in a fixed order: loop fold or tail trim, gain, limiter, fades. Noise is seeded from track
 * names and note positions, so the same score gives the same samples each time.
 */
#include "sound/Synth.h"

#include "sound/Mastering.h"
#include "sound/Reverb.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace brindle::score
{
namespace
{

constexpr double Tau = 6.283185307179586;
constexpr double Pi = Tau / 2;
// −60 dB: where decays and releases end.
constexpr double Silence = 0.001;
// Must change together with Silence: Fall reaches 0 without a step only because
// exp(−SilenceExponent) equals Silence.
constexpr double SilenceExponent = 6.907755278982137; // −ln(Silence)

// The shortest envelope stages: anything quicker than this would be heard as a click.
constexpr double ShortestAttack = 0.001;
constexpr double ShortestDecay = 0.001;
constexpr double ShortestRelease = 0.005;
// Filter settings are worked out again every so many samples; a sweep moves too slowly to hear the steps.
constexpr int FilterStride = 16;
// The end of a sound that is not a loop: it stops where it has fallen this far under its peak.
constexpr double TailDecibels = 70.0;
constexpr double EffectFadeIn = 0.002;
constexpr double EffectFadeOut = 0.01;
// A loop fades at both ends too: the game may leave a moment between one pass and the next.
constexpr double LoopFade = 0.008;

// From 1 down to exactly 0 as u goes from 0 to 1, along an exponential that is −60 dB at its end.
double Fall(double u)
{
    if (u >= 1.0)
        return 0.0;
    if (u <= 0.0)
        return 1.0;
    return (std::exp(-SilenceExponent * u) - Silence) / (1.0 - Silence);
}

// Equal temperament with pitch 69 at 440 Hz and 12 steps to the octave: 81 gives 880 Hz, 60 about
// 261.6 Hz. Fractions of a step work too.
double Frequency(double pitch)
{
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

std::uint64_t Hash(std::string_view text)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : text)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    return hash;
}

// The envelope of one note, in seconds from its start. The floors on the stage times also keep the
// divisions in Held and Level away from zero. End is set in the constructor's body because it
// depends on the other fields: with attack 0.01, decay 0.2 and hold 0.5, a sustain of 0 ends at
// 0.21, while a sustain of 0.5 with release 0.3 ends at 0.8.
struct Timing
{
    double Attack;
    double Decay;
    double Sustain;
    double Release;
    double Hold;
    double End;

    Timing(const Instrument& instrument, const Note& note, double secondsPerBeat)
        : Attack(std::max(instrument.Amp.Attack, ShortestAttack)),
          Decay(std::max(instrument.Amp.Decay, ShortestDecay)),
          Sustain(instrument.Amp.Sustain),
          Release(std::max(instrument.Amp.Release, ShortestRelease)),
          Hold(note.Length * secondsPerBeat)
    {
        // A sound that decays to nothing while the key is still down ends there.
        End = Sustain == 0.0 && Attack + Decay <= Hold ? Attack + Decay : Hold + Release;
    }

    // The level while the key is down: a straight rise to 1, then a fall that lands exactly on
    // Sustain and stays there, since Fall is 0 from the end of the decay on.
    double Held(double time) const
    {
        if (time < Attack)
            return time / Attack;
        return Sustain + (1.0 - Sustain) * Fall((time - Attack) / Decay);
    }

    // The release starts from whatever level the key was let go at, so a short note does not jump.
    // With attack 0.1 and hold 0.05 it falls from 0.5, not from 1 or from Sustain.
    double Level(double time) const
    {
        if (time < Hold)
            return Held(time);
        return Held(Hold) * Fall((time - Hold) / Release);
    }
};

// Takes the corner off a wave's jump, so that bright waves do not alias into a hiss.
double Blep(double phase, double step)
{
    // Phase and step are both in cycles. The correction runs from 0 up to 1 in the last step
    // before the wrap, then from −1 back to 0 in the first step after it. A saw subtracts it and
    // so passes through 0 at its jump, where it would have leapt from 1 to −1.
    if (phase < step)
    {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step)
    {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase)
{
    return phase - std::floor(phase);
}

// A xorshift generator. A state of zero would stay zero for good, hence the `seed | 1`. Next keeps
// the top 53 bits of the product, which gives values from −1 up to but not including 1.
class Noise
{
public:
    explicit Noise(std::uint64_t seed) : _state(seed | 1) {}

    double Next()
    {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return double((_state * 2685821657736338717ull) >> 11) / double(1ull << 52) - 1.0;
    }

private:
    std::uint64_t _state;
};

// A state-variable filter in its trapezoidal form: stable however fast its cutoff moves.
class Svf
{
public:
    // Needs a q above zero and a cutoff below half the sample rate, where the tangent runs off to
    // infinity. It leaves the filter's memory alone, so it can be called in the middle of a note.
    void Set(double cutoff, double q)
    {
        const double g = std::tan(Pi * cutoff / Sound::Rate);
        _k = 1.0 / q;
        _a1 = 1.0 / (1.0 + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }

    double Process(double x, FilterKind kind)
    {
        const double v3 = x - _ic2;
        const double v1 = _a1 * _ic1 + _a2 * v3;
        const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        switch (kind)
        {
        case FilterKind::Lowpass: return v2;
        case FilterKind::Highpass: return x - _k * v1 - v2;
        case FilterKind::Bandpass: return _k * v1; // a gain of one at its centre
        case FilterKind::None: break;
        }
        return x;
    }

private:
    double _k = 1.0, _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
    double _ic1 = 0.0, _ic2 = 0.0;
};

double Sample(const Oscillator& oscillator, double phase, double step, double bend, Noise& noise)
{
    switch (oscillator.Shape)
    {
    // The sine is the only wave that takes the FM bend, in radians; the others ignore it.
    case Wave::Sine: return std::sin(Tau * phase + bend);
    case Wave::Triangle: return 4.0 * std::abs(Wrap(phase + 0.25) - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * phase - 1.0 - Blep(phase, step);
    case Wave::Square:
    case Wave::Pulse:
    {
        // With a width of 0.25 the mean is −0.5, so the two levels become 1.5 and −0.5. The second
        // Blep is shifted to have its jump where the phase reaches the width.
        const double width = oscillator.Shape == Wave::Square ? 0.5 : oscillator.Width;
        const double level = phase < width ? 1.0 : -1.0;
        // Less the mean, so that a narrow pulse does not lean to one side.
        return level + Blep(phase, step) - Blep(Wrap(phase + 1.0 - width), step) - (2.0 * width - 1.0);
    }
    case Wave::Noise: return noise.Next();
    }
    return 0.0;
}

} // namespace

double NoteSeconds(const Instrument& instrument, const Note& note, double secondsPerBeat)
{
    return Timing(instrument, note, secondsPerBeat).End;
}

std::vector<float> RenderNote(const Instrument& instrument, const Note& note, double secondsPerBeat, std::uint64_t seed)
{
    const Timing timing(instrument, note, secondsPerBeat);
    // Render sizes its buffer from the same End with the same rounding up. Change one without the
    // other and a voice could run past the end of the mix.
    const auto frames = std::size_t(std::ceil(timing.End * Sound::Rate));
    std::vector<float> out(frames, 0.0f);

    const std::size_t count = instrument.Oscillators.size();
    std::vector<double> phases(count, 0.0);
    std::vector<double> factors(count);
    for (std::size_t k = 0; k < count; ++k)
        factors[k] = instrument.Oscillators[k].Ratio * std::exp2(instrument.Oscillators[k].Detune / 1200.0);

    const double base = Frequency(note.Pitch);
    const FilterSettings& filter = instrument.Filter;
    // A keytrack of 0 gives 1 at every pitch; a keytrack of 1 doubles the cutoff for each octave
    // above pitch 60.
    const double follow = std::pow(base / Frequency(60.0), filter.Keytrack);
    Svf svf;
    Noise noise(seed);
    double fmPhase = 0.0;
    const double gain = note.Velocity * instrument.Level;

    for (std::size_t i = 0; i < frames; ++i)
    {
        const double time = double(i) / Sound::Rate;
        double semitones = 0.0;
        if (instrument.PitchTime > 0.0)
            semitones += instrument.PitchFrom * Fall(time / instrument.PitchTime);
        if (instrument.VibratoDepth > 0.0 && time > instrument.VibratoDelay)
        {
            // Counted from the end of the delay, so the vibrato's sine starts at 0 and its depth
            // grows over 0.3 s without a jump in pitch.
            const double since = time - instrument.VibratoDelay;
            semitones +=
                instrument.VibratoDepth * std::min(1.0, since / 0.3) * std::sin(Tau * instrument.VibratoRate * since);
        }
        const double frequency = base * std::exp2(semitones / 12.0);

        double bend = 0.0;
        if (instrument.FmIndex > 0.0 && instrument.FmRatio > 0.0)
        {
            const double depth =
                instrument.FmIndex * (instrument.FmDecay > 0.0 ? std::exp(-time / instrument.FmDecay) : 1.0);
            bend = depth * std::sin(Tau * fmPhase);
            // The phase is accumulated rather than computed from time, so the modulator follows
            // glides and vibrato smoothly and keeps its ratio to the note.
            fmPhase = Wrap(fmPhase + frequency * instrument.FmRatio / Sound::Rate);
        }

        double sum = 0.0;
        for (std::size_t k = 0; k < count; ++k)
        {
            const Oscillator& oscillator = instrument.Oscillators[k];
            const double step = frequency * factors[k] / Sound::Rate;
            // Above half the sample rate a wave can only alias.
            if (step < 0.5 || oscillator.Shape == Wave::Noise)
                sum += oscillator.Level * Sample(oscillator, phases[k], step, bend, noise);
            // Advances even while the wave is left out for being too high, so its phase is right
            // when the pitch comes down again.
            phases[k] = Wrap(phases[k] + step);
        }

        if (filter.Kind != FilterKind::None)
        {
            if (i % FilterStride == 0)
            {
                // The sweep is added in hertz before key tracking scales the sum: cutoff 500,
                // sweep 2000 and follow 2 start at 5000 and settle at 1000. Sample 0 always passes
                // through here, so the filter is set before its first use.
                const double sweep = filter.Sweep * Fall(time / filter.SweepTime);
                const double cutoff = std::clamp((filter.Cutoff + sweep) * follow, 20.0, 0.45 * Sound::Rate);
                svf.Set(cutoff, filter.Q);
            }
            sum = svf.Process(sum, filter.Kind);
        }
        out[i] = float(sum * timing.Level(time) * gain);
    }
    return out;
}

Sound Render(const Score& score)
{
    const double secondsPerBeat = score.SecondsPerBeat();
    const int channels = score.Channels;
    auto frameOf = [](double seconds) { return std::size_t(std::llround(seconds * Sound::Rate)); };

    // A loop is at least its full length, even if its notes end earlier; notes that ring past it
    // make the buffer longer until the fold.
    std::size_t frames = score.LoopBeats ? frameOf(*score.LoopBeats * secondsPerBeat) : 0;
    bool reverb = false;
    for (const Track& track : score.Tracks)
    {
        reverb = reverb || track.Send > 0.0;
        const Instrument& instrument = score.Instruments[std::size_t(track.Instrument)];
        for (const Note& note : track.Notes)
            frames = std::max(frames,
                              frameOf(note.Beat * secondsPerBeat) +
                                  std::size_t(std::ceil(NoteSeconds(instrument, note, secondsPerBeat) * Sound::Rate)));
    }

    Room room(score.Room, Sound::Rate);
    const std::size_t tail = reverb ? frameOf(room.DecaySeconds() + room.PredelaySeconds()) : 0;
    Sound sound;
    sound.Channels = channels;
    sound.Samples.assign((frames + tail) * std::size_t(channels), 0.0f);
    // The send is interleaved stereo even for a mono score, because the room takes and returns a
    // pair.
    std::vector<float> send(reverb ? (frames + tail) * 2 : 0, 0.0f);

    for (const Track& track : score.Tracks)
    {
        const Instrument& instrument = score.Instruments[std::size_t(track.Instrument)];
        // Equal power across the field; a mono sound takes the middle.
        const double angle = (track.Pan + 1.0) * Pi / 4.0;
        // Pan −1 gives left 1 and right 0; pan 0 gives both about 0.707, so the squares always add
        // up to 1.
        const double left = channels == 2 ? std::cos(angle) : 1.0;
        const double right = channels == 2 ? std::sin(angle) : 1.0;
        const std::uint64_t trackSeed = Hash(track.Name);
        for (std::size_t n = 0; n < track.Notes.size(); ++n)
        {
            const Note& note = track.Notes[n];
            // The seed depends on the track's name and the note's index, so renaming a track or
            // reordering its notes changes its noise.
            const std::vector<float> voice = RenderNote(instrument, note, secondsPerBeat, trackSeed + n * 7919);
            const std::size_t start = frameOf(note.Beat * secondsPerBeat);
            for (std::size_t i = 0; i < voice.size(); ++i)
            {
                const double value = voice[i] * track.Volume;
                const std::size_t f = start + i;
                sound.At(f, 0) += float(value * left);
                if (channels == 2)
                    sound.At(f, 1) += float(value * right);
                if (reverb)
                {
                    send[2 * f] += float(value * left * track.Send);
                    send[2 * f + 1] += float(value * (channels == 2 ? right : left) * track.Send);
                }
            }
        }
    }

    // Runs through the tail as well, where the send is silent, to let the room ring out.
    if (reverb)
        for (std::size_t f = 0; f < frames + tail; ++f)
        {
            float wetLeft = 0.0f, wetRight = 0.0f;
            room.Process(send[2 * f], send[2 * f + 1], wetLeft, wetRight);
            if (channels == 2)
            {
                sound.At(f, 0) += wetLeft;
                sound.At(f, 1) += wetRight;
            }
            else
                sound.At(f, 0) += 0.5f * (wetLeft + wetRight);
        }

    if (score.LoopBeats)
        FoldInto(sound, frameOf(*score.LoopBeats * secondsPerBeat));
    else
        TrimTail(sound, TailDecibels);

    // Measured after the fold or trim, since both change what is heard. A silent sound measures 0
    // and skips the gain, which would divide by zero. A measure of 0.25 against a target of 0.5
    // scales by 2.
    const double measured = score.Measure == LevelKind::Peak ? Peak(sound) : Rms(sound);
    if (measured > 0.0)
        Scale(sound, FromDecibels(score.Level) / measured);
    // Has to follow the gain: an RMS target can lift the peaks above the ceiling.
    Limit(sound, FromDecibels(score.Ceiling));
    if (score.LoopBeats)
        Fade(sound, LoopFade, LoopFade);
    else
        Fade(sound, EffectFadeIn, EffectFadeOut);
    return sound;
}

} // namespace brindle::score
