/*
 * Plays clips and one-shots through an AudioSource inside a whole Engine and checks what is left
 * sounding. The fixture sets up a silent Audio, a short and a long clip, and one object carrying
 * the source. The tests start sounds or a volume fade, move time on with Game.Frame, and then read
 * the source's state and the counts of voices and tweens.
 */
#include "engine/audio/AudioSource.h"

#include "Tone.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct AudioSourceTest : testing::Test
{
    Engine Game{{.EchoConsole = false}};
    // The members below build on one another in declaration order: the clips need Sound, and Sound
    // needs Game.
    Audio& Sound = Game.Install(std::make_unique<Audio>(Game.Console(), Game.Time(), true));
    std::shared_ptr<AudioClip> Short = Sound.LoadClip("short", Tone(0.25));
    std::shared_ptr<AudioClip> Long = Sound.LoadClip("long", Tone(1.0));
    SceneObject& Speaker = Game.Scene().Create("Speaker");
    AudioSource& Source = Speaker.Add<AudioSource>();

    void Run(double seconds, int frames)
    {
        for (int i = 0; i < frames; ++i)
            Game.Frame(seconds / frames);
    }
};

TEST_F(AudioSourceTest, PlaysItsClipAndOneShotsTogetherUntilTheLastEnds)
{
    Source.Clip = Short;
    Source.Play();
    Source.PlayOneShot(Long, 0.5f);
    Source.PlayOneShot(Short);
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_EQ(Sound.PlayingCount(), 3);

    // At 0.3 s both voices of the 0.25 s clip are over, and only the 1 s one-shot is left.
    Run(0.3, 3);
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_EQ(Sound.PlayingCount(), 1);

    // Playing the clip again restarts it rather than adding a voice.
    Source.Play();
    Source.Play();
    EXPECT_EQ(Sound.PlayingCount(), 2);
    // This brings the time to 1.05 s: the long one-shot ended at 1.0 s and the restarted clip at
    // 0.55 s.
    Run(0.75, 5);
    EXPECT_FALSE(Source.IsPlaying());
    EXPECT_EQ(Game.Console().ErrorCount(), 0);
}

TEST_F(AudioSourceTest, AMutedSourceGoesOnPlayingAndEndsOnTime)
{
    Source.Clip = Long;
    Source.Loop = true;
    Source.Play();
    Source.PlayOneShot(Short, 0.5f);
    Source.SetMuted(true);
    Run(0.3, 3);
    EXPECT_TRUE(Source.IsPlaying());
    EXPECT_EQ(Sound.PlayingCount(), 1);

    Source.SetMuted(false);
    Source.PlayOneShot(Short, 0.5f);
    EXPECT_EQ(Sound.PlayingCount(), 2);
    // Stop ends the one-shot as well as the looping clip.
    Source.Stop();
    EXPECT_FALSE(Source.IsPlaying());
    EXPECT_EQ(Sound.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrDestroyedAndPlaysNothingWhileOff)
{
    Source.Clip = Long;
    Source.Play();
    Source.SetEnabled(false);
    EXPECT_FALSE(Source.IsPlaying());
    Source.Play();
    Source.PlayOneShot(Short);
    EXPECT_EQ(Sound.PlayingCount(), 0);

    Source.SetEnabled(true);
    Source.PlayOneShot(Long);
    Speaker.Destroy();
    Game.Frame(0.016);
    EXPECT_EQ(Sound.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, FadesItsVolumeAndTheFadeDiesWithTheSource)
{
    Source.SetVolume(0.0f);
    FadeVolume(Game.Tweens(), Source, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Halfway the linear fade is near 0.5; the bounds leave room for a frame's lag of 0.1.
    Run(0.5, 5);
    EXPECT_GT(Source.Volume(), 0.3f);
    EXPECT_LT(Source.Volume(), 0.6f);
    Run(0.6, 6);
    EXPECT_FLOAT_EQ(Source.Volume(), 1.0f);

    FadeVolume(Game.Tweens(), Source, 0.0f, 1.0f);
    EXPECT_EQ(Game.Tweens().ActiveCount(), 1);
    Speaker.Destroy();
    Run(0.1, 2);
    EXPECT_EQ(Game.Tweens().ActiveCount(), 0);
    EXPECT_EQ(Game.Console().ErrorCount(), 0);
}

} // namespace
} // namespace brindle
