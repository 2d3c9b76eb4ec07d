#include "sound/Mastering.h"
#include "sound/Score.h"
#include "sound/SoundFile.h"
#include "sound/Synth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace brindle::score
{
namespace
{

Sound RenderText(const std::string& text)
{
    return Render(ParseScore(text, "test.score"));
}

double LargestStep(const Sound& sound, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    double largest = 0.0;
    to = std::min(to, sound.Frames());
    for (std::size_t f = std::max<std::size_t>(from, 1); f < to; ++f)
        for (int c = 0; c < sound.Channels; ++c)
            largest = std::max(largest, double(std::abs(sound.At(f, c) - sound.At(f - 1, c))));
    return largest;
}

double PeakBetween(const Sound& sound, std::size_t from, std::size_t to)
{
    double peak = 0.0;
    for (std::size_t f = from; f < std::min(to, sound.Frames()); ++f)
        for (int c = 0; c < sound.Channels; ++c)
            peak = std::max(peak, double(std::abs(sound.At(f, c))));
    return peak;
}

TEST(Render, StartsEachNoteOnItsBeat)
{
    const Sound sound = RenderText("tempo 120\n"
                                   "instrument tone\n"
                                   "  wave sine\n"
                                   "  env attack=0.002 release=0.1\n"
                                   "track a tone\n"
                                   "  r:1 a4:1\n");
    ASSERT_EQ(sound.Channels, 1);
    EXPECT_EQ(PeakBetween(sound, 0, 22050), 0.0);
    EXPECT_GT(PeakBetween(sound, 22050, 22050 + 220), 0.1);
    // Held for one beat, then released over 0.1 s: the sound ends about 1.1 s in.
    EXPECT_NEAR(sound.Seconds(), 1.1, 0.02);
}

TEST(Render, NeverStepsIntoOrOutOfANote)
{
    // The quickest envelope the format allows, on short notes cut off while they are loud.
    const Sound sound = RenderText("tempo 120\n"
                                   "instrument tone\n"
                                   "  wave sine\n"
                                   "  wave triangle ratio=2 level=0.3\n"
                                   "  env attack=0 decay=0 sustain=1 release=0\n"
                                   "track a tone\n"
                                   "  gate=0.3 a3:1/2 c4 r e4 a3+e4\n");
    const double peak = Peak(sound);
    ASSERT_GT(peak, 0.1);
    // These waves move a few hundredths of their height from one sample to the next; a note that started or
    // stopped at full height would jump by its whole level.
    EXPECT_LT(LargestStep(sound), 0.15 * peak);
    EXPECT_EQ(sound.Samples.front(), 0.0f);
    EXPECT_EQ(sound.Samples.back(), 0.0f);
}

TEST(Render, RingsPastTheLoopEndIntoItsStart)
{
    const Sound sound = RenderText("tempo 120\n"
                                   "stereo\n"
                                   "loop 2\n"
                                   "instrument bell\n"
                                   "  wave sine\n"
                                   "  env decay=2 sustain=0 release=2\n"
                                   "track a bell\n"
                                   "  pan 0.5\n"
                                   "  r:3/2 a5:1/2\n");
    ASSERT_EQ(sound.Channels, 2);
    EXPECT_EQ(sound.Frames(), 44100u); // two beats at 120 a minute, exactly
    // Nothing is written before beat 1.5, yet the bell rings there: its tail came round from the end.
    EXPECT_GT(PeakBetween(sound, 2000, 20000), 0.1);
    EXPECT_EQ(sound.At(0, 0), 0.0f); // faded at the seam all the same
    EXPECT_EQ(sound.At(sound.Frames() - 1, 1), 0.0f);
    double left = 0.0, right = 0.0;
    for (std::size_t f = 0; f < sound.Frames(); ++f)
        left += std::abs(sound.At(f, 0)), right += std::abs(sound.At(f, 1));
    EXPECT_GT(right, 1.5 * left); // panned to the right
}

TEST(Render, BringsTheSoundToItsLevel)
{
    const std::string body = "instrument pad\n"
                             "  wave saw\n"
                             "  filter lowpass cutoff=2000\n"
                             "track a pad\n"
                             "  c3+g3+e4:4\n";
    const Sound byPeak = RenderText("level -6 peak\n" + body);
    EXPECT_NEAR(ToDecibels(Peak(byPeak)), -6.0, 0.01);
    const Sound byRms = RenderText("level -20 rms\n" + body);
    EXPECT_NEAR(ToDecibels(Rms(byRms)), -20.0, 0.2);
}

TEST(Render, LimitsLoudScoresUnderTheCeiling)
{
    // A narrow pulse is mostly quiet with tall spikes: brought to a loud average, its spikes would clip.
    const Sound sound = RenderText("level -4 rms\n"
                                   "ceiling -2\n"
                                   "instrument buzz\n"
                                   "  wave pulse width=0.05\n"
                                   "track a buzz\n"
                                   "  c2+c3:2\n");
    EXPECT_LE(Peak(sound), FromDecibels(-2.0) + 1e-6);
    EXPECT_GT(ToDecibels(Rms(sound)), -20.0); // held down, not silenced
}

TEST(Mastering, LimiterTouchesOnlyWhatIsNearAPeak)
{
    Sound sound;
    sound.Samples.resize(Sound::Rate);
    for (std::size_t f = 0; f < sound.Frames(); ++f)
        sound.Samples[f] = float(0.3 * std::sin(double(f) * 0.05));
    for (std::size_t f = 22050; f < 22050 + 441; ++f) // a smooth, loud swell of 10 ms
        sound.Samples[f] *= float(1.0 + 2.0 * std::pow(std::sin(3.14159265 * double(f - 22050) / 441.0), 2));
    const Sound before = sound;

    Limit(sound, 0.5);

    EXPECT_LE(Peak(sound), 0.5 + 1e-6);
    // The gain moves smoothly: the wave around the burst moves no faster than the wave itself.
    EXPECT_LT(LargestStep(sound, 21900, 22600), 0.9 * 0.05);
    // Half a second away it has long recovered, and nothing before the look-ahead was touched.
    for (std::size_t f : {std::size_t(0), std::size_t(20000), std::size_t(44000)})
        EXPECT_NEAR(sound.Samples[f], before.Samples[f], 1e-3) << f;
}

TEST(SoundFile, WavKeepsEverySample)
{
    Sound sound;
    sound.Channels = 2;
    for (int i = 0; i < 1000; ++i)
        sound.Samples.push_back(float(std::sin(i * 0.01) * 0.9));
    const std::string file = EncodeWav(sound);
    EXPECT_EQ(file.size(), 44u + 2000u);
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    const Sound back = DecodeWav(file, "tone.wav");
    ASSERT_EQ(back.Channels, 2);
    ASSERT_EQ(back.Samples.size(), sound.Samples.size());
    for (std::size_t i = 0; i < sound.Samples.size(); ++i)
        EXPECT_NEAR(back.Samples[i], sound.Samples[i], 1.0 / 16384) << i;

    EXPECT_THROW(
        {
            try
            {
                DecodeWav(file.substr(0, 30), "cut.wav");
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_THAT(e.what(), ::testing::StartsWith("cut.wav: "));
                throw;
            }
        },
        std::runtime_error);
}

TEST(SoundFile, OggKeepsLengthAndShape)
{
    const Sound sound = RenderText("stereo\n"
                                   "loop 4\n"
                                   "level -12 rms\n"
                                   "instrument keys\n"
                                   "  wave triangle\n"
                                   "  env decay=1 sustain=0.3\n"
                                   "track a keys\n"
                                   "  pan -0.4\n"
                                   "  c4:1 e4 g4 c5\n");
    const Sound back = DecodeOgg(EncodeOgg(sound), "keys.ogg");
    ASSERT_EQ(back.Channels, 2);
    ASSERT_EQ(back.Frames(), sound.Frames()); // exactly, so that a loop keeps its length
    double signal = 0.0, error = 0.0;
    for (std::size_t i = 0; i < sound.Samples.size(); ++i)
    {
        signal += double(sound.Samples[i]) * sound.Samples[i];
        error += std::pow(double(back.Samples[i]) - sound.Samples[i], 2);
    }
    EXPECT_GT(10 * std::log10(signal / error), 20.0);
    EXPECT_THROW(DecodeOgg("OggS but not really", "bad.ogg"), std::runtime_error);
}

} // namespace
} // namespace brindle::score
