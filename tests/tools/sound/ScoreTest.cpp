/*
 * Feeds short scores, written as text, to the parser and checks the result: the exact start of
 * each error message, or the settings, instruments and notes read. Notes are compared after
 * patterns, transposition, gates and scatters have been worked out into plain beats, lengths and
 * pitches. No sound is rendered. Line numbers are part of what is checked, so adding or removing a
 * line in a score's text shifts the expected values.
 */
#include "sound/Score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace brindle::score
{
namespace
{

const char* const Bell = "instrument bell\n"
                         "  wave sine\n";

// Returns the parser's message, or "no fault" if the text is accepted. That string begins with no
// file name, so a score wrongly accepted fails its case. An exception of another type is not
// caught here and fails the test.
std::string FaultOf(const std::string& text)
{
    try
    {
        ParseScore(text, "bad.score");
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return "no fault";
}

TEST(Score, NamesTheFileAndLineOfEveryFault)
{
    struct Case
    {
        std::string Text;
        std::string Fault;
    };
    // A std::string, because two plain string literals cannot be joined with + in the table.
    const std::string bell = Bell;
    const Case cases[] = {
        {"tempo fast\n" + bell + "track a bell\n  c4\n", "bad.score:1: \"fast\" is not a number"},
        {"tempo 1000\n", "bad.score:1: 1000 is outside 20 to 400"},
        {"loud\n", "bad.score:1: \"loud\" is unknown here"},
        {"level -6 loud\n", "bad.score:1: \"loud\" is neither peak nor rms"},
        {"\n\n" + bell, "bad.score:4: the score has no track"},
        {"instrument bell\n  level 1\ntrack a bell\n  c4\n", "bad.score:1: instrument \"bell\" has no wave"},
        {"instrument bell\n  wave hum\n", "bad.score:2: \"hum\" is no wave"},
        {"instrument bell\n  wave sine loud=2\n", "bad.score:2: \"loud=2\" is no setting of wave: use ratio=, level="},
        {"instrument bell\n  filter lowpass cutoff=5\n", "bad.score:2: 5 is outside 20 to 20000"},
        {"instrument bell\n  glow 1\n", "bad.score:2: \"glow\" is no instrument setting"},
        {bell + "track a organ\n  c4\n", "bad.score:3: there is no instrument named \"organ\""},
        {bell + "track a bell\n  c4\ntrack a bell\n  d4\n", "bad.score:5: there is already a track named \"a\""},
        {bell + "track a bell\n  volume 1\n", "bad.score:3: track \"a\" plays no note"},
        {bell + "track a bell\n  c4 h4\n", "bad.score:4: \"h4\" is no note"},
        {bell + "track a bell\n  c4:0\n", "bad.score:4: 0 is outside"},
        {bell + "track a bell\n  c4:1 d4:2 |\n", "bad.score:4: this bar line falls at beat 3"},
        {bell + "track a bell\n  play hook\n", "bad.score:4: there is no pattern named \"hook\""},
        {bell + "pattern hook\n  volume 1\ntrack a bell\n  play hook\n", "bad.score:4: volume belongs to a track"},
        {bell + "pattern hook\n  play hook\ntrack a bell\n  play hook\n", "bad.score:4: patterns play each other"},
        {bell + "track a bell\n  play\n", "bad.score:4: play needs the name of a pattern"},
        {bell + "track a bell\n  c9 c9 c9\n  play up transpose 12\npattern up\n  g9\n",
         "bad.score:7: \"g9\" transposed by 12 leaves the keyboard"},
        {"loop 4\n" + bell + "track a bell\n  c4:2 d4 e4\n",
         "bad.score:5: a note starts at beat 4, past the end of the 4-beat loop"},
        {bell + "track a bell\n  scatter 3 2 r\n", "bad.score:4: scatter needs notes, not a rest"},
        {"tempo 90\nstereo\ninstrument bell\n  wave sine\ntempo 100\n",
         "bad.score:5: \"tempo\" is no instrument setting"},
    };
    // Only the start must match, so a case may leave out the end of a message, as "0 is outside"
    // does. The score's text is printed on failure to show which case it was.
    for (const Case& c : cases)
        EXPECT_THAT(FaultOf(c.Text), ::testing::StartsWith(c.Fault)) << c.Text;
}

TEST(Score, ReadsSettingsAndInstruments)
{
    // The last line of the score holds both uses of the # sign: inside f#4 it is a sharp, and
    // after a space it begins a comment.
    const Score score = ParseScore("tempo 96   # comments run to the end of the line\n"
                                   "stereo\n"
                                   "loop 8\n"
                                   "level -16 rms\n"
                                   "reverb size=0.7 damp=0.2\n"
                                   "instrument pad\n"
                                   "  wave saw detune=-7 level=0.5\n"
                                   "  wave saw detune=7 level=0.5\n"
                                   "  env attack=0.3 release=1.5\n"
                                   "  filter lowpass cutoff=1200 q=0.9 sweep=800 time=0.5\n"
                                   "track chords pad\n"
                                   "  pan -0.5\n"
                                   "  send 0.4\n"
                                   "  c4+e4+g4:4 d4+f#4+a4 # a sharp is no comment\n",
                                   "pad.score");
    EXPECT_EQ(score.Tempo, 96);
    EXPECT_EQ(score.Channels, 2);
    EXPECT_EQ(score.LoopBeats, 8);
    EXPECT_EQ(score.Level, -16);
    EXPECT_EQ(score.Measure, LevelKind::Rms);
    EXPECT_EQ(score.Room.Size, 0.7);
    ASSERT_EQ(score.Instruments.size(), 1u);
    const Instrument& pad = score.Instruments[0];
    ASSERT_EQ(pad.Oscillators.size(), 2u);
    EXPECT_EQ(pad.Oscillators[0].Shape, Wave::Saw);
    EXPECT_EQ(pad.Oscillators[1].Detune, 7);
    EXPECT_EQ(pad.Amp.Attack, 0.3);
    EXPECT_EQ(pad.Amp.Sustain, 0.7); // untouched settings keep their defaults
    EXPECT_EQ(pad.Filter.Kind, FilterKind::Lowpass);
    EXPECT_EQ(pad.Filter.Sweep, 800);
    ASSERT_EQ(score.Tracks.size(), 1u);
    EXPECT_EQ(score.Tracks[0].Pan, -0.5);
    EXPECT_EQ(score.Tracks[0].Send, 0.4);
    // Two chords of three notes are stored as six separate notes, in the order written.
    ASSERT_EQ(score.Tracks[0].Notes.size(), 6u);
    // The first note of the second chord: the first chord lasts 4 beats from beat 0, so this one
    // starts at 4.
    EXPECT_EQ(score.Tracks[0].Notes[3].Beat, 4);
    EXPECT_EQ(score.Tracks[0].Notes[3].Pitch, 62);
    EXPECT_EQ(score.Tracks[0].Notes[4].Pitch, 66);
}

TEST(Score, WritesNotesWithLengthsThatCarryOn)
{
    // The bar lines check the lengths on the way: 1/2 carries on to e3, so the pattern lasts 0.5 +
    // 0.5 + 3 = 4 beats. Two rounds end at beat 8, the rest moves the chord to 10, and the chord's
    // 2 beats reach the bar line at 12. Then "at 16" jumps ahead, and a4 still has the carried
    // length of 2.
    const Score score = ParseScore(std::string(Bell) + "pattern walk\n"
                                                       "  c3:1/2 e3 vel=0.5 g3:3 |\n"
                                                       "track bass bell\n"
                                                       "  vel=0.8 gate=0.5\n"
                                                       "  play walk transpose 2 times 2\n"
                                                       "  r:2 c5+e5 |\n"
                                                       "  at 16\n"
                                                       "  a4\n",
                                   "walk.score");
    struct Expected
    {
        // Length is the sounding length, after the gate: c3 is written as 1/2 and held for 0.5 *
        // 0.5 = 0.25. Pitch includes the transposition, so c3 is 48 + 2 = 50, while the chord
        // outside the pattern keeps its written 72 and 76.
        double Beat, Length, Pitch, Velocity;
    };
    // A pattern starts from the track's marks (velocity, gate), and its own marks end with it: the chord after it
    // plays at 0.8, not at the pattern's 0.5.
    const Expected expected[] = {{0, 0.25, 50, 0.8}, {0.5, 0.25, 54, 0.8}, {1, 1.5, 57, 0.5},
                                 {4, 0.25, 50, 0.8}, {4.5, 0.25, 54, 0.8}, {5, 1.5, 57, 0.5},
                                 {10, 1, 72, 0.8},   {10, 1, 76, 0.8},     {16, 1, 69, 0.8}};
    const auto& notes = score.Tracks.at(0).Notes;
    // Stops the test on a wrong count, since the loop below uses one index for both lists.
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(notes[i].Beat, expected[i].Beat) << i;
        EXPECT_DOUBLE_EQ(notes[i].Length, expected[i].Length) << i;
        EXPECT_EQ(notes[i].Pitch, expected[i].Pitch) << i;
        EXPECT_DOUBLE_EQ(notes[i].Velocity, expected[i].Velocity) << i;
    }
    EXPECT_EQ(notes[0].Line, 4); // a pattern's notes come from its own lines
    EXPECT_EQ(notes[6].Line, 8);
}

TEST(Score, ScattersTheSameWayEveryTime)
{
    const std::string text = std::string(Bell) + "track crowd bell\n"
                                                 "  c4:1/4\n"
                                                 "  scatter 50 3 c5+e5+g5:1/8\n"
                                                 "  d4\n";
    const Score first = ParseScore(text, "crowd.score");
    // Another file name with the same text: the scattered notes must not depend on where the score
    // is kept.
    const Score second = ParseScore(text, "elsewhere/applause.score");
    const auto& notes = first.Tracks[0].Notes;
    // One c4, the 50 scattered notes and one d4.
    ASSERT_EQ(notes.size(), 52u);
    for (std::size_t i = 0; i < notes.size(); ++i)
    {
        EXPECT_EQ(notes[i].Beat, second.Tracks[0].Notes[i].Beat);
        EXPECT_EQ(notes[i].Pitch, second.Tracks[0].Notes[i].Pitch);
    }
    int high = 0;
    // Leaves out the first and last notes, which are the plain c4 and d4. Writing i + 1 on the
    // left avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < notes.size(); ++i)
    {
        // The c4 ends at 0.25 and the scatter lasts 3 beats, so its notes start from 0.25 up to,
        // but not at, 3.25.
        EXPECT_GE(notes[i].Beat, 0.25);
        EXPECT_LT(notes[i].Beat, 3.25);
        // Each scattered note is one note picked from c5, e5 and g5, not the whole chord.
        EXPECT_THAT(notes[i].Pitch, ::testing::AnyOf(72, 76, 79));
        EXPECT_EQ(notes[i].Length, 0.125);
        high += notes[i].Pitch == 79;
    }
    // With three choices an even spread gives g5 about 17 of the 50 notes, so asking for more than
    // 5 leaves wide room for chance.
    EXPECT_GT(high, 5);                 // every choice is taken now and then
    EXPECT_EQ(notes.back().Beat, 3.25); // the scatter spans its beats, and the track goes on after them
    EXPECT_EQ(notes.back().Pitch, 62);
}

TEST(Score, ReadsNoteNames)
{
    // Twelve steps to the octave, with c0 at 12: c4 is 12 + 4 * 12 = 60.
    EXPECT_EQ(ParsePitch("c4"), 60);
    EXPECT_EQ(ParsePitch("a4"), 69);
    EXPECT_EQ(ParsePitch("C#4"), 61);
    // The first b is the note and the second is a flat, so this is one below b3: 59 - 1 = 58.
    EXPECT_EQ(ParsePitch("bb3"), 58);
    EXPECT_EQ(ParsePitch("b3"), 59);
    EXPECT_EQ(ParsePitch("c0"), 12);
    EXPECT_EQ(ParsePitch("g9"), 127);
    // One step above g9 would be 128, past the highest pitch of 127, so it gives no value instead
    // of being cut down to fit.
    EXPECT_EQ(ParsePitch("g#9"), std::nullopt);
    // A note and a flat, but no octave, which is required.
    EXPECT_EQ(ParsePitch("cb"), std::nullopt);
    EXPECT_EQ(ParsePitch("c4x"), std::nullopt);
    // A rest is part of the score's language but has no pitch.
    EXPECT_EQ(ParsePitch("r"), std::nullopt);
}

} // namespace
} // namespace brindle::score
