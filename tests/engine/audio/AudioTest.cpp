/*
 * Tests the sound system without an engine around it. The fixture opens a silent Audio on its own
 * console and frame clock, and its Frame method moves both on by an exact step, so a voice's age
 * depends on the test and not on a device. Because a second Audio cannot be opened beside the
 * first, tests that need a new one reset the fixture's first, and the test of a missing device
 * does without the fixture.
 */
#include "engine/audio/Audio.h"

#include "Tone.h"
#include <cstdlib>

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct AudioTest : testing::Test
{
    Console Log;
    Time Frames;
    // Declared last and so destroyed first, while the console and clock it was given still exist.
    std::unique_ptr<Audio> Sound;

    AudioTest()
    {
        Log.SetEcho(false);
        Sound = std::make_unique<Audio>(Log, Frames, true);
    }

    void Frame(double seconds)
    {
        // The clock must move first, as OnFrameStart takes no time of its own and has to find the
        // new step there.
        Frames.BeginFrame(seconds);
        Sound->OnFrameStart();
    }
};

TEST_F(AudioTest, AClipEndsOnTimeAlsoWhenMutedOrSilent)
{
    const auto clip = Sound->LoadClip("tone", Tone(0.5));
    EXPECT_NEAR(clip->Length(), 0.5, 0.001);
    EXPECT_TRUE(Sound->IsSilent());

    const VoiceId heard = Sound->Play(clip);
    const VoiceId muted = Sound->Play(clip, 0.5f);
    const VoiceId looped = Sound->Play(clip, 1.0f, true);
    Sound->SetMuted(muted, true);
    EXPECT_EQ(Sound->HeardVolume(muted), 0.0f);

    // The two frames add up to 0.48 s, just short of the clip's 0.5 s.
    Frame(0.3);
    Frame(0.18);
    EXPECT_TRUE(Sound->IsPlaying(heard));
    EXPECT_TRUE(Sound->IsPlaying(muted));
    EXPECT_NEAR(Sound->PlayedSeconds(heard), 0.48, 1e-6);

    // At 0.51 s the plain voices are over, while the looped one has wrapped round and stands at
    // 0.01 s.
    Frame(0.03);
    EXPECT_FALSE(Sound->IsPlaying(heard));
    EXPECT_FALSE(Sound->IsPlaying(muted));
    EXPECT_TRUE(Sound->IsPlaying(looped));
    EXPECT_NEAR(Sound->PlayedSeconds(looped), 0.01, 1e-6);

    Sound->Stop(looped);
    EXPECT_FALSE(Sound->IsPlaying(looped));
    EXPECT_EQ(Sound->PlayingCount(), 0);
}

TEST_F(AudioTest, ReadsOggAndRefusesWhatIsNoSound)
{
    const auto chime = Sound->LoadClipFile("tests/engine/audio/data/chime.ogg");
    EXPECT_EQ(chime->Name(), "chime.ogg");
    // The file holds 0.75 s; the mixer's decoder drops a few milliseconds at the end.
    EXPECT_NEAR(chime->Length(), 0.75, 0.02);

    try
    {
        Sound->LoadClip("broken.ogg", "OggS but nothing after it");
        FAIL() << "a broken file was read";
    }
    catch (const std::runtime_error& error)
    {
        // The message has to name the clip, or a bad asset could not be found from the error.
        EXPECT_NE(std::string(error.what()).find("broken.ogg"), std::string::npos);
    }
    EXPECT_THROW(Sound->LoadClipFile("tests/engine/audio/data/missing.ogg"), std::runtime_error);
}

TEST_F(AudioTest, ManySoundsAtOnceTakeTheChannelsOfThoseNearestTheirEnd)
{
    const auto shortClip = Sound->LoadClip("short", Tone(0.31));
    const auto longClip = Sound->LoadClip("long", Tone(2.0));
    const VoiceId music = Sound->PlayMusic(longClip, 0.0f);
    const VoiceId loop = Sound->Play(shortClip, 1.0f, true);

    // Forty sales in a second, each with its own sound.
    std::vector<VoiceId> voices;
    // A voice lives through 12 frames of 0.025 s (0.3 s) and ends in the 13th (0.325 s). After the
    // loop the last 12 voices are therefore still playing, beside the music and the looped one.
    for (int i = 0; i < 40; ++i)
    {
        voices.push_back(Sound->Play(shortClip));
        EXPECT_TRUE(Sound->IsPlaying(voices.back()));
        Frame(0.025);
    }
    EXPECT_TRUE(Sound->IsPlaying(music));
    EXPECT_TRUE(Sound->IsPlaying(loop));
    // Those of the last 0.31 seconds still sound.
    EXPECT_EQ(Sound->PlayingCount(), 2 + 12);

    std::vector<VoiceId> burst;
    // Five more than there are channels, so some voices must give theirs up. The music and the
    // loop have been going for a second by now, yet neither may be taken, and the newest sound
    // must still get a channel.
    for (int i = 0; i < Audio::Channels + 5; ++i)
        burst.push_back(Sound->Play(longClip));
    EXPECT_EQ(Sound->PlayingCount(), Audio::Channels);
    EXPECT_TRUE(Sound->IsPlaying(music));
    EXPECT_TRUE(Sound->IsPlaying(loop));
    EXPECT_TRUE(Sound->IsPlaying(burst.back()));
    EXPECT_EQ(Log.ErrorCount(), 0);
}

TEST_F(AudioTest, MusicCrossFadesFromOneTuneToTheNext)
{
    const auto first = Sound->LoadClip("first", Tone(5.0));
    const auto second = Sound->LoadClip("second", Tone(5.0));
    Sound->SetMusicVolume(0.5f);

    const VoiceId a = Sound->PlayMusic(first, 1.0f);
    EXPECT_EQ(Sound->HeardVolume(a), 0.0f);
    Frame(0.25);
    Frame(0.25);
    // Half of a 1 s fade times the music volume of 0.5 gives 0.25.
    EXPECT_NEAR(Sound->HeardVolume(a), 0.25f, 1e-6);
    // Asking for the tune that is already playing returns its voice and does not start it again.
    EXPECT_EQ(Sound->PlayMusic(first, 1.0f), a);

    const VoiceId b = Sound->PlayMusic(second, 1.0f);
    EXPECT_EQ(Sound->Music(), second.get());
    Frame(0.25);
    // The first tune fades out from the half it had reached, not from full: 0.5 less 0.25 leaves
    // 0.25, times the volume 0.5. The second has risen to 0.25 and so is just as loud.
    EXPECT_NEAR(Sound->HeardVolume(a), 0.125f, 1e-6);
    EXPECT_NEAR(Sound->HeardVolume(b), 0.125f, 1e-6);

    Sound->SetMusicMuted(true);
    EXPECT_EQ(Sound->HeardVolume(b), 0.0f);
    Sound->SetMusicMuted(false);
    // The first tune had a quarter of a second of fade left, so this frame silences it and frees
    // its voice.
    Frame(0.3);
    EXPECT_FALSE(Sound->IsPlaying(a));
    Frame(0.25);
    Frame(0.25);
    EXPECT_NEAR(Sound->HeardVolume(b), 0.5f, 1e-6);

    Sound->StopMusic(0.5f);
    // The music counts as gone at once, though its voice fades on for another 0.5 s.
    EXPECT_EQ(Sound->Music(), nullptr);
    Frame(0.3);
    EXPECT_TRUE(Sound->IsPlaying(b));
    Frame(0.3);
    EXPECT_FALSE(Sound->IsPlaying(b));
}

TEST_F(AudioTest, UnloadingAClipStopsItAndAClipMayOutliveTheSoundSystem)
{
    const auto clip = Sound->LoadClip("tone", Tone(1.0));
    const VoiceId voice = Sound->Play(clip);

    // Unload reports whether there was anything to unload, so a second call returns false. Playing
    // an unloaded or null clip gives the id 0, which stands for no voice.
    EXPECT_TRUE(clip->Unload());
    EXPECT_FALSE(Sound->IsPlaying(voice));
    EXPECT_FALSE(clip->Unload());
    EXPECT_EQ(Sound->Play(clip), 0u);
    EXPECT_EQ(Sound->Play(nullptr), 0u);

    const auto kept = Sound->LoadClip("kept", Tone(1.0));
    Sound->Play(kept);
    // The test still holds the clip when the sound system goes. Its samples are unloaded then, but
    // its length can still be read.
    Sound.reset();
    EXPECT_FALSE(kept->IsLoaded());
    EXPECT_NEAR(kept->Length(), 1.0, 0.001);
}

TEST_F(AudioTest, APausedSoundSystemStillPlaysResumesAndClosesWithoutWaitingOnItsDevice)
{
    const auto clip = Sound->LoadClip("tone", Tone(0.5));
    Sound->OnPause(true);
    // Pauses do not add up: the single resume below must undo both.
    Sound->OnPause(true);
    const VoiceId voice = Sound->Play(clip);
    Sound->OnPause(false);
    Frame(0.1);
    EXPECT_TRUE(Sound->IsPlaying(voice));
    // Closed while paused, the sound system must still let go of everything, so that the next one
    // can open and play.
    Sound->OnPause(true);
    Sound.reset();
    Sound = std::make_unique<Audio>(Log, Frames, true);
    EXPECT_GT(Sound->Play(Sound->LoadClip("tone", Tone(0.2))), 0u);
}

TEST_F(AudioTest, OnlyOneIsOpenAtATime)
{
    EXPECT_THROW(Audio(Log, Frames, true), std::logic_error);
    Sound.reset();
    // The temporary is closed again at the end of the statement.
    EXPECT_NO_THROW(Audio(Log, Frames, true));
}

TEST(AudioWithoutDevice, PlaysSilentlyAndSaysSo)
{
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the setenv below may make the pointer from getenv invalid.
    const std::string previous = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Console log;
    log.SetEcho(false);
    Time frames;
    {
        // Silence is not asked for here: it must follow from the failed device, and be logged
        // without counting as an error.
        Audio sound(log, frames);
        EXPECT_TRUE(sound.IsSilent());
        EXPECT_TRUE(log.Contains("No sound device"));
        const VoiceId voice = sound.Play(sound.LoadClip("tone", Tone(0.2)));
        sound.Advance(0.1);
        EXPECT_TRUE(sound.IsPlaying(voice));
        // The second step brings the voice to exactly its length of 0.2 s, which already ends it.
        sound.Advance(0.1);
        EXPECT_FALSE(sound.IsPlaying(voice));
    }
    if (saved)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
} // namespace brindle
