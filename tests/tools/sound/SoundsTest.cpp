// The game's own sounds: every score under assets/sounds/, rendered and read back as the game will hear it.

#include "sound/Mastering.h"
#include "sound/Score.h"
#include "sound/SoundFile.h"
#include "sound/Synth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace brindle::score
{
namespace
{

const std::filesystem::path Folder = "assets/sounds";

// What the audio configuration names: each clip at the volume the game plays it, and the event restaurants' tunes.
struct Effect
{
    const char* Name;
    double Volume;
};
const Effect Effects[] = {{"restaurant-open", 1.0}, {"restaurant-balloons", 1.0}, {"restaurant-applause", 1.0},
                          {"order", 0.5},           {"coins-fly", 1.0},           {"sale", 0.3},
                          {"button-down", 1.0},     {"button-up", 1.0},           {"button-denied", 1.0},
                          {"station-popup", 1.0},   {"station-tier", 1.0},        {"item-perfect", 0.3},
                          {"item-instant", 0.7},    {"upgrade-buy", 1.0},         {"gift-open", 0.6},
                          {"chest-spawn", 1.0},     {"chest-drop", 1.0},          {"chest-tap", 1.0},
                          {"chest-open", 1.0},      {"card-flip", 1.0},           {"card-reveal", 1.0},
                          {"skill", 0.9},           {"gift-arrive", 0.3}};
const char* const EventTunes[] = {"music/moon", "music/mine", "music/past"};

double VolumeOf(std::string_view name)
{
    for (const Effect& effect : Effects)
        if (name == effect.Name)
            return effect.Volume;
    return 1.0;
}

// Music plays at half volume.
constexpr double MusicVolume = 0.5;

bool IsTune(const std::string& name)
{
    return name.starts_with("music/");
}

std::vector<std::string> ScoreNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
        if (entry.path().extension() == ".score")
            names.push_back(entry.path().lexically_relative(Folder).replace_extension().generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

Score Load(const std::string& name)
{
    const auto path = Folder / (name + ".score");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return ParseScore(text.str(), path.string());
}

// Rendered, written in the format the build writes it in, and read back: what the game will play.
Sound Heard(const std::string& name)
{
    static std::map<std::string, Sound> heard;
    if (const auto found = heard.find(name); found != heard.end())
        return found->second;
    const Score score = Load(name);
    const std::string file = Encode(IsTune(name) ? ".ogg" : ".wav", Render(score), FromDecibels(score.Ceiling));
    return heard[name] = IsTune(name) ? DecodeOgg(file, name) : DecodeWav(file, name);
}

double RmsBetween(const Sound& sound, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t f = from; f < to; ++f)
        for (int c = 0; c < sound.Channels; ++c)
            sum += double(sound.At(f, c)) * sound.At(f, c);
    return std::sqrt(sum / double((to - from) * std::size_t(sound.Channels)));
}

double LargestJump(const Sound& sound)
{
    double largest = 0.0;
    for (std::size_t f = 1; f < sound.Frames(); ++f)
        for (int c = 0; c < sound.Channels; ++c)
            largest = std::max(largest, double(std::abs(sound.At(f, c) - sound.At(f - 1, c))));
    return largest;
}

// Clicks: moments where the wave bends far more sharply than anywhere else near them. A note that starts or stops
// without an envelope bends once, hard; a bright wave bends sharply too, but once in every cycle, alike.
std::vector<double> Clicks(const Sound& sound)
{
    constexpr std::size_t Around = 1103; // 25 ms on either side: more than a cycle of the lowest note
    constexpr std::size_t Itself = 3;    // the few samples that a click's own bend spreads over
    std::vector<double> clicks;
    for (int c = 0; c < sound.Channels; ++c)
    {
        std::vector<double> bend(sound.Frames(), 0.0);
        for (std::size_t f = 1; f + 1 < sound.Frames(); ++f)
            bend[f] = std::abs(double(sound.At(f + 1, c)) - 2.0 * sound.At(f, c) + sound.At(f - 1, c));
        for (std::size_t f = 1; f + 1 < bend.size(); ++f)
        {
            if (bend[f] < 0.02)
                continue;
            double nearby = 0.0;
            for (std::size_t g = f > Around ? f - Around : 0; g < std::min(bend.size(), f + Around); ++g)
                if (g + Itself < f || g > f + Itself)
                    nearby = std::max(nearby, bend[g]);
            const double seconds = double(f) / Sound::Rate;
            // A step bends twice, on both of its sides: one click.
            if (bend[f] > 4.0 * nearby && (clicks.empty() || seconds - clicks.back() > 0.005))
                clicks.push_back(seconds);
        }
    }
    return clicks;
}

TEST(Sounds, ClicksAreFoundWhereAToneIsCut)
{
    Sound tone;
    for (int i = 0; i < 8000; ++i)
        tone.Samples.push_back(float(0.5 * std::sin(i * 0.06)));
    for (int i = 0; i < 8000; ++i) // a bright saw of 55 Hz, whose corners are part of its sound
        tone.Samples.push_back(float(0.5 * (std::fmod(i / 801.8, 1.0) * 2 - 1)));
    for (int i = 0; i < 4003; ++i) // and a tone cut off while it is loud
        tone.Samples.push_back(float(0.5 * std::sin(i * 0.06 + 1.0)));
    tone.Samples.resize(24000, 0.0f);
    EXPECT_THAT(Clicks(tone), ::testing::ElementsAre(::testing::DoubleNear(20003.0 / Sound::Rate, 0.001)));
}

TEST(Sounds, EveryClipAndTuneTheGameNamesIsScored)
{
    const std::vector<std::string> names = ScoreNames();
    for (const Effect& effect : Effects)
        EXPECT_THAT(names, ::testing::Contains(effect.Name));
    for (const char* tune : EventTunes)
        EXPECT_THAT(names, ::testing::Contains(tune));
    const auto tunes = std::count_if(names.begin(), names.end(), IsTune);
    EXPECT_GE(tunes - std::ssize(EventTunes), 4) << "the normal restaurants take turns with at least four tunes";
}

class EverySound : public ::testing::TestWithParam<std::string>
{};

TEST_P(EverySound, PlaysCleanly)
{
    const std::string& name = GetParam();
    const Sound sound = Heard(name);
    ASSERT_GT(sound.Frames(), 0u);

    EXPECT_LT(ToDecibels(Peak(sound)), -0.5) << "it would clip";
    EXPECT_GT(ToDecibels(Peak(sound)), -12.0) << "it would be lost under the rest";
    // It starts and stops on silence, so that neither a start nor a cut-off clicks. Vorbis leaves a trace of its
    // coding noise there, far under anything that could be heard as a click.
    const float silence = IsTune(name) ? 0.01f : 0.002f;
    for (int c = 0; c < sound.Channels; ++c)
    {
        EXPECT_LT(std::abs(sound.At(0, c)), silence);
        EXPECT_LT(std::abs(sound.At(sound.Frames() - 1, c)), silence);
    }
    EXPECT_THAT(Clicks(sound), ::testing::IsEmpty());

    if (IsTune(name))
    {
        const Score score = Load(name);
        EXPECT_EQ(sound.Channels, 2);
        EXPECT_GE(sound.Seconds(), 30.0);
        ASSERT_TRUE(score.LoopBeats) << "a tune is a loop";
        EXPECT_EQ(sound.Frames(), std::size_t(std::llround(*score.LoopBeats * score.SecondsPerBeat() * Sound::Rate)));
        EXPECT_EQ(std::fmod(*score.LoopBeats, score.Meter), 0.0) << "a loop of whole bars keeps the downbeat in place";
        // Played round again, the end runs into the start no more sharply than the tune moves anywhere else.
        Sound seam;
        seam.Channels = 2;
        const std::size_t span = Sound::Rate / 50;
        seam.Samples.assign(sound.Samples.end() - std::ptrdiff_t(2 * span), sound.Samples.end());
        seam.Samples.insert(seam.Samples.end(), sound.Samples.begin(),
                            sound.Samples.begin() + std::ptrdiff_t(2 * span));
        EXPECT_LE(LargestJump(seam), LargestJump(sound));
        EXPECT_THAT(Clicks(seam), ::testing::IsEmpty());
    }
    else
    {
        EXPECT_EQ(sound.Channels, 1);
        EXPECT_GE(sound.Seconds(), 0.05);
        EXPECT_LE(sound.Seconds(), 4.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, EverySound, ::testing::ValuesIn(ScoreNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A stretch of a tune as the game's mixer plays it, for effects to be added over it.
Sound Music(const std::string& tune, double fromSeconds, double seconds)
{
    const Sound music = Heard(tune);
    Sound mix;
    mix.Channels = 2;
    mix.Samples.assign(std::size_t(seconds * Sound::Rate) * 2, 0.0f);
    const auto from = std::size_t(fromSeconds * Sound::Rate);
    for (std::size_t f = 0; f < mix.Frames(); ++f)
        for (int c = 0; c < 2; ++c)
            mix.At(f, c) = float(MusicVolume * music.At((from + f) % music.Frames(), c));
    return mix;
}

// Adds an effect as the mixer does: at its volume, on both sides, cut at the end of the mix.
void Play(Sound& mix, const Sound& effect, double atSeconds, double volume)
{
    const auto at = std::size_t(atSeconds * Sound::Rate);
    for (std::size_t f = 0; f < effect.Frames() && at + f < mix.Frames(); ++f)
        for (int c = 0; c < 2; ++c)
            mix.At(at + f, c) += float(volume * effect.At(f, 0));
}

TEST(Sounds, TwentySalesInOneSecondStayPleasant)
{
    const Sound sale = Heard("sale");
    Sound mix = Music("music/market-morning", 10.0, 2.0);
    const double musicAlone = RmsBetween(mix, 0, mix.Frames());
    std::mt19937 random(7);
    std::uniform_real_distribution<double> when(0.0, 1.0);
    for (int i = 0; i < 20; ++i)
        Play(mix, sale, when(random), VolumeOf("sale"));

    EXPECT_LT(ToDecibels(Peak(mix)), -1.0) << "the mixer would clip";
    // Busy, but not loud: the busiest tenth of a second stays well under full scale, and the sales sit over the
    // music rather than drown it.
    double busiest = 0.0;
    for (std::size_t f = 0; f + Sound::Rate / 10 < std::size_t(Sound::Rate); f += Sound::Rate / 100)
        busiest = std::max(busiest, RmsBetween(mix, f, f + Sound::Rate / 10));
    EXPECT_LT(ToDecibels(busiest), -12.0);
    EXPECT_LT(ToDecibels(busiest) - ToDecibels(musicAlone), 12.0);
    // Soft: most of the coins' energy is below 4 kHz. The bend of a signal weighs its highs; a 4 kHz tone bends
    // by about 2 sin(pi f / rate) of its height each sample.
    double all = 0.0, bend = 0.0;
    for (std::size_t f = 1; f < sale.Frames(); ++f)
    {
        all += double(sale.At(f, 0)) * sale.At(f, 0);
        bend += std::pow(double(sale.At(f, 0)) - sale.At(f - 1, 0), 2);
    }
    const double edge = 2.0 * std::sin(3.14159265 * 4000.0 / Sound::Rate);
    EXPECT_LT(std::sqrt(bend / all), edge) << "the sale is too bright to hear twenty times a second";
}

TEST(Sounds, AButtonsClickOverTheSoundItStartsStaysClear)
{
    // A click plays the button's sound in the same frame as whatever the button sets off.
    const Sound click = Heard("button-up");
    for (const Effect& effect : Effects)
    {
        Sound mix = Music("music/market-morning", 0.0, 4.0);
        Play(mix, click, 0.0, 1.0);
        Play(mix, Heard(effect.Name), 0.0, effect.Volume);
        EXPECT_LT(ToDecibels(Peak(mix)), -1.0) << effect.Name;
    }
}

TEST(Sounds, AnOpeningRestaurantsThreeSoundsTogetherStayClear)
{
    // The game starts the fanfare, the balloons and the applause in one frame, at full volume, over the tune.
    for (const std::string& name : ScoreNames())
    {
        if (!IsTune(name) || std::find(std::begin(EventTunes), std::end(EventTunes), name) != std::end(EventTunes))
            continue;
        Sound mix = Music(name, 0.0, 4.0);
        for (const char* effect : {"restaurant-open", "restaurant-balloons", "restaurant-applause"})
            Play(mix, Heard(effect), 0.0, 1.0);
        EXPECT_LT(ToDecibels(Peak(mix)), -1.0) << name;
    }
}

} // namespace
} // namespace brindle::score
