/*
 * Turns the text of a score into a Score, or throws at the first mistake with the score's name and
 * the line. The text is first cut into header settings, which take effect at once, and named
 * blocks, which are kept as words. Instruments are read next and tracks last, because a track
 * stores the index of its instrument. A track's notes are written by a cursor that moves along the
 * beats and goes down into patterns by recursion, so a pattern is interpreted only when something
 * plays it.
 */
#include "sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace brindle::score
{
namespace
{

// Beats closer than this are the same beat: fractions such as 1/3 do not add up exactly.
constexpr double SameBeat = 1e-6;
// Patterns may play patterns, this deep.
constexpr int DeepestPattern = 16;

// One line of the score with its comment removed. ReadBlocks drops lines without words, so
// Words[0] can be read anywhere without a check.
struct SourceLine
{
    int Number = 0;
    std::vector<std::string> Words;
};

enum class BlockKind
{
    Instrument,
    Track,
    Pattern
};

// A heading and the lines under it, still uninterpreted. Line is the heading's, for errors that
// concern the block as a whole.
struct Block
{
    BlockKind Kind = BlockKind::Track;
    std::string Name;
    std::string Instrument; // a track's
    int Line = 0;
    std::vector<SourceLine> Body;
};

// Where a track or pattern is writing, and the marks that carry from one note to the next.
struct Cursor
{
    double Beat = 0.0;
    // In beats. The cursor moves on by Length, while the note sounds for Length times Gate: a
    // length of 1 with a gate of 0.5 sounds for half a beat, and the next note still starts a full
    // beat later.
    double Length = 1.0;
    double Velocity = 1.0;
    double Gate = 1.0;
    // Semitones added to each pitch. Nested plays add up here.
    double Transpose = 0.0;
};

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size())
    {
        // The carriage return counts as a blank, so text with Windows line ends gives the same
        // words.
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r'))
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r')
            ++end;
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<double> ParseDecimal(std::string_view text)
{
    // std::from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, which refuses "3x". from_chars also reads "inf" and "nan",
    // and the last test refuses those.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "3", "0.5", "1/3" or "3/2".
std::optional<double> ParseAmount(std::string_view text)
{
    const auto slash = text.find('/');
    if (slash == std::string_view::npos)
        return ParseDecimal(text);
    const auto over = ParseDecimal(text.substr(0, slash));
    const auto under = ParseDecimal(text.substr(slash + 1));
    // A zero divisor is refused before the division. "1/2/3" fails too, since "2/3" after the
    // first slash is not a decimal.
    if (!over || !under || *under == 0.0)
        return std::nullopt;
    return *over / *under;
}

std::uint64_t Hash(std::string_view text, std::uint64_t seed)
{
    std::uint64_t hash = 1469598103934665603ull ^ seed;
    // The cast makes the result independent of whether char is signed, and the unsigned product
    // wraps, so a text gives the same hash on every platform.
    for (char c : text)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    return hash;
}

// Good for one score only: Parse moves the result out of the parser at its end.
class Parser
{
public:
    explicit Parser(const std::string& name) : _name(name) { _score.Name = name; }

    Score Parse(std::string_view text)
    {
        ReadBlocks(text);
        // Instruments go first wherever they stand in the text, so a track may come before the
        // instrument it uses.
        for (const Block& block : _blocks)
            if (block.Kind == BlockKind::Instrument)
                _score.Instruments.push_back(ReadInstrument(block));
        for (const Block& block : _blocks)
            if (block.Kind == BlockKind::Track)
                _score.Tracks.push_back(ReadTrack(block));
        if (_score.Tracks.empty())
            Fail(_lastLine, "the score has no track");
        return std::move(_score);
    }

private:
    // Being noreturn, it lets functions such as FindPattern and ReadFilterKind end on a call to it
    // without returning a value.
    [[noreturn]] void Fail(int line, const std::string& what) const
    {
        throw std::runtime_error(fmt::format("{}:{}: {}", _name, line, what));
    }

    // Reads decimals and fractions alike, so "1/2" works for any setting. Both limits are
    // themselves allowed.
    double Number(const SourceLine& line, const std::string& word, double lowest, double highest) const
    {
        const auto value = ParseAmount(word);
        if (!value)
            Fail(line.Number, fmt::format("\"{}\" is not a number", word));
        if (*value < lowest || *value > highest)
            Fail(line.Number, fmt::format("{} is outside {} to {}", word, lowest, highest));
        return *value;
    }

    // The word after the line's first, which the line must have.
    const std::string& Argument(const SourceLine& line, std::size_t index, std::string_view what) const
    {
        // The index counts the keyword as 0, so index 1 asks for at least two words.
        if (line.Words.size() <= index)
            Fail(line.Number, fmt::format("{} needs {}", line.Words[0], what));
        return line.Words[index];
    }

    // The count includes the keyword: "tempo 120 130" is checked against 2, and the message names
    // 130.
    void NoMoreThan(const SourceLine& line, std::size_t words) const
    {
        if (line.Words.size() > words)
            Fail(line.Number, fmt::format("\"{}\" is one word too many for {}", line.Words[words], line.Words[0]));
    }

    // Reads "key=value" words from `first` on, each key one of `keys`, into `set`.
    template <typename Set>
    void Settings(const SourceLine& line, std::size_t first, std::initializer_list<std::string_view> keys,
                  Set&& set) const
    {
        for (std::size_t i = first; i < line.Words.size(); ++i)
        {
            const std::string& word = line.Words[i];
            const auto equals = word.find('=');
            const std::string key = word.substr(0, equals);
            // Without an equals sign the key is the whole word, and the same message answers both
            // mistakes. The callers rely on this check: their last else stands for the one key
            // left over, so a key added to a list needs its own branch there. A key given twice
            // keeps its later value.
            if (equals == std::string::npos || std::find(keys.begin(), keys.end(), key) == keys.end())
            {
                std::string known;
                for (auto k : keys)
                    known += fmt::format("{}{}=", known.empty() ? "" : ", ", k);
                Fail(line.Number, fmt::format("\"{}\" is no setting of {}: use {}", word, line.Words[0], known));
            }
            const std::string value = word.substr(equals + 1);
            set(key, value);
        }
    }

    void ReadBlocks(std::string_view text)
    {
        int number = 0;
        std::size_t at = 0;
        // The comparison includes the end itself, where the last line may be empty and is then
        // skipped. at always moves past the line's end, so the loop finishes: for "a\nb" it goes
        // 0, 2, 4.
        while (at <= text.size())
        {
            const auto end = std::min(text.find('\n', at), text.size());
            std::string_view raw = text.substr(at, end - at);
            at = end + 1;
            ++number;
            // A comment starts with a word that starts with #; inside a word it is a sharp (f#4).
            for (std::size_t i = 0; i < raw.size(); ++i)
                if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t'))
                {
                    raw = raw.substr(0, i);
                    break;
                }
            SourceLine line{number, SplitWords(raw)};
            if (line.Words.empty())
                continue;
            // Remembers the last line that had words, for the error about a score without tracks.
            _lastLine = number;
            const std::string& first = line.Words[0];
            // A block has no closing word; it runs until the next heading. Header settings are
            // therefore read only above the first block, and tempo, meter and loop are settled
            // before any note is written.
            if (first == "instrument" || first == "track" || first == "pattern")
                StartBlock(line);
            else if (_blocks.empty())
                ReadHeader(line);
            else
                _blocks.back().Body.push_back(std::move(line));
        }
    }

    void StartBlock(const SourceLine& line)
    {
        Block block;
        block.Line = line.Number;
        const std::string& kind = line.Words[0];
        block.Kind = kind == "instrument" ? BlockKind::Instrument
                     : kind == "track"    ? BlockKind::Track
                                          : BlockKind::Pattern;
        block.Name = Argument(line, 1, "a name");
        if (block.Kind == BlockKind::Track)
        {
            block.Instrument = Argument(line, 2, "the name of its instrument");
            NoMoreThan(line, 3);
        }
        else
            NoMoreThan(line, 2);
        // Names must be unique within a kind only, so an instrument and a pattern may share one.
        for (const Block& other : _blocks)
            if (other.Kind == block.Kind && other.Name == block.Name)
                Fail(line.Number,
                     fmt::format("there is already a {} named \"{}\", on line {}", kind, block.Name, other.Line));
        _blocks.push_back(std::move(block));
    }

    void ReadHeader(const SourceLine& line)
    {
        const std::string& word = line.Words[0];
        if (word == "tempo")
        {
            _score.Tempo = Number(line, Argument(line, 1, "beats a minute"), 20, 400);
            NoMoreThan(line, 2);
        }
        else if (word == "meter")
        {
            // The conversion to int drops a fraction, so the meter is in whole beats; the lower
            // limit of 1 keeps it from reaching zero, by which WriteNotes divides.
            _score.Meter = int(Number(line, Argument(line, 1, "beats a bar"), 1, 16));
            NoMoreThan(line, 2);
        }
        else if (word == "mono" || word == "stereo")
        {
            _score.Channels = word == "mono" ? 1 : 2;
            NoMoreThan(line, 1);
        }
        else if (word == "loop")
        {
            _score.LoopBeats = Number(line, Argument(line, 1, "its length in beats"), 1, 4096);
            NoMoreThan(line, 2);
        }
        else if (word == "level")
        {
            _score.Level = Number(line, Argument(line, 1, "a loudness in dBFS"), -60, 0);
            const std::string& measure = Argument(line, 2, "peak or rms after the loudness");
            if (measure != "peak" && measure != "rms")
                Fail(line.Number, fmt::format("\"{}\" is neither peak nor rms", measure));
            _score.Measure = measure == "peak" ? LevelKind::Peak : LevelKind::Rms;
            NoMoreThan(line, 3);
        }
        else if (word == "ceiling")
        {
            _score.Ceiling = Number(line, Argument(line, 1, "the highest level in dBFS"), -24, -0.1);
            NoMoreThan(line, 2);
        }
        else if (word == "reverb")
        {
            // Keys that are left out keep the values the score started with.
            Settings(line, 1, {"size", "damp", "predelay"}, [&](const std::string& key, const std::string& value) {
                if (key == "size")
                    _score.Room.Size = Number(line, value, 0, 1);
                else if (key == "damp")
                    _score.Room.Damp = Number(line, value, 0, 1);
                else
                    _score.Room.Predelay = Number(line, value, 0, 0.2);
            });
        }
        else
            Fail(line.Number, fmt::format("\"{}\" is unknown here: a score starts with settings (tempo, meter, stereo, "
                                          "loop, level, ceiling, reverb), then instrument, pattern and track blocks",
                                          word));
    }

    Wave ReadWave(const SourceLine& line, const std::string& word) const
    {
        static const std::map<std::string, Wave, std::less<>> waves = {
            {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
            {"saw", Wave::Saw},   {"pulse", Wave::Pulse},       {"noise", Wave::Noise}};
        const auto found = waves.find(word);
        if (found == waves.end())
            Fail(line.Number, fmt::format("\"{}\" is no wave: use sine, triangle, square, saw, pulse or noise", word));
        return found->second;
    }

    FilterKind ReadFilterKind(const SourceLine& line, const std::string& word) const
    {
        if (word == "lowpass")
            return FilterKind::Lowpass;
        if (word == "highpass")
            return FilterKind::Highpass;
        if (word == "bandpass")
            return FilterKind::Bandpass;
        Fail(line.Number, fmt::format("\"{}\" is no filter: use lowpass, highpass or bandpass", word));
    }

    Instrument ReadInstrument(const Block& block) const
    {
        Instrument instrument;
        instrument.Name = block.Name;
        instrument.Line = block.Line;
        for (const SourceLine& line : block.Body)
        {
            const std::string& word = line.Words[0];
            // Binds the current line, so the settings below state only their value and limits
            // while errors still name the right line.
            auto setting = [&](const std::string& value, double lowest, double highest) {
                return Number(line, value, lowest, highest);
            };
            if (word == "wave")
            {
                Oscillator oscillator;
                oscillator.Shape = ReadWave(line, Argument(line, 1, "a shape"));
                Settings(line, 2, {"ratio", "level", "detune", "width"},
                         [&](const std::string& key, const std::string& value) {
                             if (key == "ratio")
                                 oscillator.Ratio = setting(value, 0.01, 32);
                             else if (key == "level")
                                 oscillator.Level = setting(value, 0, 4);
                             else if (key == "detune")
                                 oscillator.Detune = setting(value, -1200, 1200);
                             else
                                 oscillator.Width = setting(value, 0.05, 0.95);
                         });
                // Each wave line adds another oscillator. The other settings overwrite what an
                // earlier line of the same kind set.
                instrument.Oscillators.push_back(oscillator);
            }
            else if (word == "fm")
                Settings(line, 1, {"ratio", "index", "decay"}, [&](const std::string& key, const std::string& value) {
                    if (key == "ratio")
                        instrument.FmRatio = setting(value, 0.01, 32);
                    else if (key == "index")
                        instrument.FmIndex = setting(value, 0, 50);
                    else
                        instrument.FmDecay = setting(value, 0, 60);
                });
            else if (word == "env")
                Settings(line, 1, {"attack", "decay", "sustain", "release"},
                         [&](const std::string& key, const std::string& value) {
                             if (key == "attack")
                                 instrument.Amp.Attack = setting(value, 0, 30);
                             else if (key == "decay")
                                 instrument.Amp.Decay = setting(value, 0, 60);
                             else if (key == "sustain")
                                 instrument.Amp.Sustain = setting(value, 0, 1);
                             else
                                 instrument.Amp.Release = setting(value, 0, 30);
                         });
            else if (word == "pitch")
                Settings(line, 1, {"from", "time"}, [&](const std::string& key, const std::string& value) {
                    if (key == "from")
                        instrument.PitchFrom = setting(value, -48, 48);
                    else
                        instrument.PitchTime = setting(value, 0, 10);
                });
            else if (word == "vibrato")
                Settings(line, 1, {"rate", "depth", "delay"}, [&](const std::string& key, const std::string& value) {
                    if (key == "rate")
                        instrument.VibratoRate = setting(value, 0, 30);
                    else if (key == "depth")
                        instrument.VibratoDepth = setting(value, 0, 12);
                    else
                        instrument.VibratoDelay = setting(value, 0, 10);
                });
            else if (word == "filter")
            {
                // The kind is required and comes first; the settings after it are optional and may
                // stand in any order.
                instrument.Filter.Kind = ReadFilterKind(line, Argument(line, 1, "a kind"));
                Settings(line, 2, {"cutoff", "q", "sweep", "time", "keytrack"},
                         [&](const std::string& key, const std::string& value) {
                             if (key == "cutoff")
                                 instrument.Filter.Cutoff = setting(value, 20, 20000);
                             else if (key == "q")
                                 instrument.Filter.Q = setting(value, 0.3, 20);
                             else if (key == "sweep")
                                 instrument.Filter.Sweep = setting(value, -20000, 20000);
                             else if (key == "time")
                                 instrument.Filter.SweepTime = setting(value, 0.001, 30);
                             else
                                 instrument.Filter.Keytrack = setting(value, -2, 2);
                         });
            }
            else if (word == "level")
            {
                instrument.Level = setting(Argument(line, 1, "a share"), 0, 4);
                NoMoreThan(line, 2);
            }
            else
                Fail(line.Number, fmt::format("\"{}\" is no instrument setting: use wave, fm, env, pitch, vibrato, "
                                              "filter or level",
                                              word));
        }
        if (instrument.Oscillators.empty())
            Fail(block.Line, fmt::format("instrument \"{}\" has no wave", block.Name));
        return instrument;
    }

    Track ReadTrack(const Block& block)
    {
        Track track;
        track.Name = block.Name;
        track.Line = block.Line;
        const auto found = std::find_if(_score.Instruments.begin(), _score.Instruments.end(),
                                        [&](const Instrument& i) { return i.Name == block.Instrument; });
        if (found == _score.Instruments.end())
            Fail(block.Line, fmt::format("there is no instrument named \"{}\"", block.Instrument));
        // An index into the score's instruments, in the order in which the text declares them, so
        // that list must not be reordered afterwards.
        track.Instrument = int(found - _score.Instruments.begin());

        Cursor cursor;
        // Passing the track is what allows volume, pan and send at this level; Play passes null
        // instead.
        Write(block, cursor, track.Notes, 0, &track);
        if (track.Notes.empty())
            Fail(block.Line, fmt::format("track \"{}\" plays no note", block.Name));
        // "at" can step back and scattered notes come in any order, so the notes are sorted here.
        // The stable sort keeps notes on the same beat in the order they were written.
        std::stable_sort(track.Notes.begin(), track.Notes.end(),
                         [](const Note& a, const Note& b) { return a.Beat < b.Beat; });
        // A start within a millionth of the loop's end counts as the end and is refused, so
        // rounding cannot let it slip through: in a 16-beat loop, beat 16 fails and 15.5 passes.
        // Only starts are checked; a note may sound past the end.
        if (_score.LoopBeats)
            for (const Note& note : track.Notes)
                if (note.Beat > *_score.LoopBeats - SameBeat)
                    Fail(note.Line, fmt::format("a note starts at beat {:g}, past the end of the {:g}-beat loop",
                                                note.Beat, *_score.LoopBeats));
        return track;
    }

    const Block& FindPattern(const SourceLine& line, const std::string& name) const
    {
        // Searches all blocks at the moment of playing, so a pattern may stand below the track or
        // pattern that plays it.
        for (const Block& block : _blocks)
            if (block.Kind == BlockKind::Pattern && block.Name == name)
                return block;
        Fail(line.Number, fmt::format("there is no pattern named \"{}\"", name));
    }

    // Writes a track's or a pattern's notes from the cursor on; returns the beat where it ends. A pattern's marks
    // (length, velocity, gate) stay inside it.
    double Write(const Block& block, Cursor cursor, std::vector<Note>& out, int depth, Track* track)
    {
        // Beats after "at" and bar lines count from here, not from the start of the track. In a
        // pattern that begins at beat 8, "at 2" moves to beat 10.
        const double start = cursor.Beat;
        for (const SourceLine& line : block.Body)
        {
            const std::string& word = line.Words[0];
            // These hold for the whole track wherever they stand in it, and a repeated one
            // replaces the earlier value.
            if (word == "volume" || word == "pan" || word == "send")
            {
                if (!track)
                    Fail(line.Number, fmt::format("{} belongs to a track, not to a pattern", word));
                const std::string& value = Argument(line, 1, "a number");
                NoMoreThan(line, 2);
                if (word == "volume")
                    track->Volume = Number(line, value, 0, 4);
                else if (word == "pan")
                    track->Pan = Number(line, value, -1, 1);
                else
                    track->Send = Number(line, value, 0, 1);
            }
            else if (word == "at")
            {
                cursor.Beat = start + Number(line, Argument(line, 1, "a beat"), 0, 65536);
                NoMoreThan(line, 2);
            }
            else if (word == "play")
                cursor.Beat = Play(line, cursor, out, depth);
            else if (word == "scatter")
                cursor.Beat = Scatter(line, cursor, out);
            else
                WriteNotes(line, start, cursor, out);
        }
        // This is where the cursor stands, not where the last note ends, so a block that finishes
        // after stepping back with "at" hands that earlier beat to its caller.
        return cursor.Beat;
    }

    double Play(const SourceLine& line, const Cursor& cursor, std::vector<Note>& out, int depth)
    {
        const Block& pattern = FindPattern(line, Argument(line, 1, "the name of a pattern"));
        // A track writes at depth 0, so sixteen patterns can be nested. Without the limit, a
        // pattern that plays itself would recurse until the stack ran out.
        if (depth >= DeepestPattern)
            Fail(line.Number,
                 fmt::format("patterns play each other more than {} deep: is there a circle?", DeepestPattern));
        double transpose = 0.0;
        int times = 1;
        // Options come in pairs of a key and its number; a key at the end without a number is
        // caught by Argument.
        for (std::size_t i = 2; i < line.Words.size(); i += 2)
        {
            const std::string& key = line.Words[i];
            const std::string& value = Argument(line, i + 1, fmt::format("a number after {}", key));
            if (key == "transpose")
                transpose = Number(line, value, -48, 48);
            else if (key == "times")
                times = int(Number(line, value, 1, 256));
            else
                Fail(line.Number, fmt::format("\"{}\" is unknown after play: use transpose or times", key));
        }
        // The pattern starts with its caller's length, velocity and gate. Transposition is added
        // to what is already there: a play at +5 inside one at +12 sounds 17 semitones up.
        Cursor inner = cursor;
        inner.Transpose += transpose;
        // Each round starts where the last one ended, but with the same marks, since Write works
        // on its own copy of the cursor. A 4-beat pattern played 3 times from beat 8 starts at 8,
        // 12 and 16, and 20 is returned.
        for (int i = 0; i < times; ++i)
            inner.Beat = Write(pattern, inner, out, depth + 1, nullptr);
        return inner.Beat;
    }

    // scatter COUNT BEATS NOTES[:LENGTH]: COUNT notes at chance beats over the next BEATS, each one of NOTES, at
    // chance velocities up to the current one.
    double Scatter(const SourceLine& line, Cursor& cursor, std::vector<Note>& out) const
    {
        const int count = int(Number(line, Argument(line, 1, "a count"), 1, 4096));
        const double beats = Number(line, Argument(line, 2, "a span in beats"), SameBeat, 65536);
        // A length given with the notes goes into the track's or pattern's cursor and so also
        // holds for the lines that follow.
        const std::vector<double> pitches = ReadNoteWord(line, Argument(line, 3, "notes to choose from"), cursor);
        NoMoreThan(line, 4);
        if (pitches.empty())
            Fail(line.Number, "scatter needs notes, not a rest");
        // Seeded by the line itself, so that the same line scatters alike wherever the file lies and whatever its name.
        std::string words;
        for (const std::string& word : line.Words)
            words += word + ' ';
        // The line number is part of the seed, so equal lines in different places can scatter
        // differently, and inserting a line above can change the result. The lowest bit is set
        // because a state of zero would stay zero through all the shifts below.
        std::uint64_t state = Hash(words, std::uint64_t(line.Number)) | 1;
        auto chance = [&state] {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            // Keeps the upper 53 bits, as many as a double holds exactly, and so gives a value
            // from 0 up to but not including 1.
            return double(state >> 11) / double(1ull << 53);
        };
        for (int i = 0; i < count; ++i)
        {
            // Each note draws three numbers in a fixed order: beat, pitch, velocity. Another order
            // or an extra draw would change every scattered note in existing scores.
            Note note;
            note.Beat = cursor.Beat + chance() * beats;
            // With three pitches, a draw of 0.7 gives 2.1 and so picks the third.
            note.Pitch = pitches[std::min(pitches.size() - 1, std::size_t(chance() * double(pitches.size())))];
            // Between 55 and 100 percent of the current velocity: 0.8 gives 0.44 to 0.8.
            note.Velocity = cursor.Velocity * (0.55 + 0.45 * chance());
            note.Length = cursor.Length * cursor.Gate;
            note.Line = line.Number;
            out.push_back(note);
        }
        // Moves over the whole span, wherever the notes fell: a scatter over 4 beats from beat 8
        // ends at 12.
        return cursor.Beat + beats;
    }

    // One word of notes, "c4", "c4+e4+g4:2" or "r:1/2": the pitches, with the length taken into the cursor.
    std::vector<double> ReadNoteWord(const SourceLine& line, const std::string& word, Cursor& cursor) const
    {
        const auto colon = word.find(':');
        const std::string head = word.substr(0, colon);
        // The length stays for the words after this one: in "c4:1/2 d4" both notes are half a beat
        // long.
        if (colon != std::string::npos)
            cursor.Length = Number(line, word.substr(colon + 1), SameBeat, 65536);
        std::vector<double> pitches;
        // No pitches means a rest. WriteNotes then only moves on, while Scatter refuses it.
        if (head == "r")
            return pitches;
        std::size_t at = 0;
        // The comparison includes the end so that an empty piece is still looked at: "c4+" and
        // ":2" reach ParsePitch with an empty name and fail, instead of passing unnoticed.
        while (at <= head.size())
        {
            const auto plus = std::min(head.find('+', at), head.size());
            const auto pitch = ParsePitch(std::string_view(head).substr(at, plus - at));
            if (!pitch)
                Fail(line.Number, fmt::format("\"{}\" is no note: write a note as c4, f#3 or bb5, chords as c4+e4+g4, "
                                              "a rest as r, and a length after a colon (c4:1/2)",
                                              word));
            const double transposed = *pitch + cursor.Transpose;
            // The range is checked after transposing, because a note that is fine as written can
            // leave it inside a transposed pattern.
            if (transposed < 0 || transposed > 127)
                Fail(line.Number, fmt::format("\"{}\" transposed by {:g} leaves the keyboard", word, cursor.Transpose));
            pitches.push_back(transposed);
            at = plus + 1;
        }
        return pitches;
    }

    void WriteNotes(const SourceLine& line, double start, Cursor& cursor, std::vector<Note>& out) const
    {
        for (const std::string& word : line.Words)
        {
            if (word == "|")
            {
                // A bar line writes nothing; it only checks the count. With a meter of 4, 8 beats
                // from the block's start make 2 bars and pass, while 7 make 1.75 and fail. The
                // tolerance absorbs the rounding of lengths such as 1/3.
                const double bars = (cursor.Beat - start) / _score.Meter;
                if (std::abs(bars - std::round(bars)) > SameBeat)
                    Fail(line.Number, fmt::format("this bar line falls at beat {:g}, not at the end of a {}-beat bar",
                                                  cursor.Beat - start, _score.Meter));
            }
            else if (word.starts_with("vel="))
                cursor.Velocity = Number(line, word.substr(4), 0, 2);
            else if (word.starts_with("gate="))
                cursor.Gate = Number(line, word.substr(5), 0.01, 16);
            else
            {
                // ReadNoteWord runs once, before the loop's body, so the cursor already has this
                // word's length when its notes are written.
                for (double pitch : ReadNoteWord(line, word, cursor))
                    out.push_back({.Beat = cursor.Beat,
                                   .Length = cursor.Length * cursor.Gate,
                                   .Pitch = pitch,
                                   .Velocity = cursor.Velocity,
                                   .Line = line.Number});
                // Once for each word, not for each pitch, so the notes of a chord start together.
                // The gate plays no part in this step.
                cursor.Beat += cursor.Length;
            }
        }
    }

    // A reference, so the caller's string must outlive the parser.
    const std::string& _name;
    Score _score;
    // Complete before the first track is read. Write and Play hold references into it through the
    // recursion, so nothing may be added from then on.
    std::vector<Block> _blocks;
    // Starts at 1 so that an empty text still reports a real line.
    int _lastLine = 1;
};

} // namespace

std::optional<int> ParsePitch(std::string_view name)
{
    // The scale starts at c, so a and b sit at the top of their octave: a4 is nine semitones above
    // c4.
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7}; // a to g, from c
    if (name.size() < 2)
        return std::nullopt;
    // Setting this bit turns an ASCII capital into its small letter, so C4 and c4 are the same
    // note.
    const char letter = char(name[0] | 0x20);
    if (letter < 'a' || letter > 'g')
        return std::nullopt;
    int pitch = Steps[letter - 'a'];
    std::size_t at = 1;
    // A b here is a flat only if something follows it. In "bb5" the first b is the note and the
    // second the flat; "cb" has no octave and fails below.
    if (name[at] == '#')
        ++pitch, ++at;
    else if (name[at] == 'b' && at + 1 < name.size())
        --pitch, ++at;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // from_chars would accept a negative octave, so the range is checked here as well as the
    // unread rest of the name.
    if (error != std::errc() || end != name.data() + name.size() || at == name.size() || octave < 0 || octave > 9)
        return std::nullopt;
    // c4 gives 5 * 12 + 0 = 60. A flat may cross into the octave below: cb4 gives 59, the same as
    // b3.
    const int midi = (octave + 1) * 12 + pitch;
    // Octave 9 is only partly in range: g9 is 127, and g#9 is refused.
    if (midi < 0 || midi > 127)
        return std::nullopt;
    return midi;
}

// Each call uses a new parser. The words are copied out of the text, so the text is no longer
// needed once this returns.
Score ParseScore(std::string_view text, const std::string& name)
{
    return Parser(name).Parse(text);
}

} // namespace brindle::score
