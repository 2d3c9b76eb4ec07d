/*
 * Runs the audio and haptics features on a silent engine and checks what comes out at the mixer,
 * in the settings and at the vibration counter. Tests create or flag entities in the Audio context
 * and then call Step, which runs the systems before the engine's frame, so a request made between
 * two steps takes effect in the next one. AudioFrame holds the contexts, engine and features that
 * a test shares, and its clips are generated WAV bytes, so no sound files are needed. Durations
 * matter: clip lengths and waits are chosen to fall clearly before or after a clip's end or the
 * one-second fade.
 */
#include "engine/audio/Audio.h"
#include "app/frame/DestroyFeature.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/FileStore.h"
#include "engine/io/Haptics.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/AudioFeature.h"
#include "framework/audio/AudioSourceViews.h"
#include "framework/haptics/HapticFeedbackFeature.h"
#include "generated/AudioCleanupSystems.h"
#include "generated/AudioEventSystems.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace brindle
{
namespace
{

// A mono 16-bit WAV of silence this many seconds long.
std::string Wav(double seconds)
{
    // Half a second gives 22050 samples and so 44100 bytes of data, two bytes for each sample of
    // the single channel.
    const std::uint32_t rate = 44100;
    const auto samples = std::uint32_t(seconds * rate);
    const std::uint32_t bytes = samples * 2;
    std::string wav;
    // Writes the low byte first, as WAV wants its numbers, whatever the byte order of the machine:
    // put(16, 4) appends the bytes 16, 0, 0, 0.
    auto put = [&wav](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            wav.push_back(char((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so of the 44 bytes of header 36 are counted:
    // 44136 for half a second.
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    // Bytes per second and the 2 bytes per sample step below follow from mono 16-bit sound and
    // must change together with it.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(bytes, 4);
    wav.append(bytes, '\0');
    return wav;
}

// The Audio context's part of the application's frame: the audio and haptics features, then the context's change
// events, its one-frame cleanup and the destruction of flagged entities, on an engine with silent sound, counted
// vibrations and settings kept in memory.
class AudioFrame
{
public:
    // The stored values are what a previous run would have left. They are written before the
    // features are added and initialised, so the mute switches can be read right after
    // construction, without a step.
    explicit AudioFrame(std::map<std::string, int> stored = {})
        : _engine(EngineOptions{.EchoConsole = false}), _binding(*_contexts, _engine)
    {
        // Has to come before the loop, because Settings() looks the store up in the engine.
        _engine.Install(std::make_unique<SettingsStore>(_files, _engine.Console()));
        for (const auto& [key, value] : stored)
            Settings().SetInt(key, value);
        _audio = &_engine.Install(std::make_unique<Audio>(_engine.Console(), _engine.Time(), true));
        _haptics = &static_cast<DesktopHaptics&>(_engine.Install<IHaptics>(std::make_unique<DesktopHaptics>()));
        // The order added is the order run. Listeners are told after the audio feature has had its
        // turn, so a request they make waits for the next step.
        _frame.Add<AudioFeature>(*_contexts);
        _frame.Add<HapticFeedbackFeature>(*_contexts);
        _frame.Add<AudioEventSystems>(*_contexts);
        _frame.Add<AudioCleanupSystems>(*_contexts);
        _frame.Add<DestroyFeature>(*_contexts);
        _frame.Initialize();
    }

    // Tears the features down in the destructor's body, while the contexts and the engine, being
    // members, still exist.
    ~AudioFrame() { _frame.TearDown(); }

    Contexts& contexts() { return *_contexts; }
    AudioContext& audio() { return _contexts->audio; }
    Audio& sound() { return *_audio; }
    DesktopHaptics& haptics() { return *_haptics; }
    SettingsStore& Settings() { return _engine.Get<SettingsStore>(); }
    Engine& engine() { return _engine; }

    std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds)
    {
        return _audio->LoadClip(name, Wav(seconds));
    }

    // The systems' passes, then the behaviours, tweens and sound of the engine's frame.
    void Step(double dt = 1.0 / 60)
    {
        _frame.Execute();
        _frame.Cleanup();
        _engine.Frame(dt);
    }
    void RunFor(double seconds)
    {
        // The sum of sixtieths is not exact, so RunFor(0.5) takes 30 steps or one more. Checks
        // therefore keep well away from the exact end of a clip or fade.
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Step();
    }

    // A clip without a play list is a one-shot effect, and without a volume it is heard at 1.
    AudioEntity& Request(const std::shared_ptr<AudioClip>& clip)
    {
        AudioEntity& e = audio().CreateEntity();
        e.AddAudioClip(clip);
        return e;
    }

    // The volume is the level the fade-in ends at, not the one the music starts with.
    AudioEntity& PlayList(std::vector<std::shared_ptr<AudioClip>> clips, bool looped, float volume = 0.5f)
    {
        AudioEntity& e = audio().CreateEntity();
        e.AddPlayList(std::move(clips));
        e.AddVolume(volume);
        e.isLooped(looped);
        return e;
    }

    // Music and effects both play through entities with an audio source; having a play list is
    // what marks one as music.
    std::vector<AudioEntity*> Sources(bool music)
    {
        std::vector<AudioEntity*> found;
        for (AudioEntity& e : audio().GetGroup(AudioMatcher::AudioSource()))
            if (e.hasPlayList() == music)
                found.push_back(&e);
        return found;
    }

    // Without a music source at(0) throws, which fails the test instead of reading past an empty
    // vector.
    AudioSource& MusicSource() { return *Sources(true).at(0)->audioSource().Value; }

private:
    // The binding is built from the contexts and the engine, so it is declared after both and goes
    // before them.
    testing::FreshContexts _contexts;
    Engine _engine;
    EngineBinding _binding;
    MemoryFileStore _files;
    Audio* _audio = nullptr;
    DesktopHaptics* _haptics = nullptr;
    ecs::Feature _frame{"Frame"};
};

TEST(SoundEffects, PlayOnceOnOneSharedSourceAtTheirVolume)
{
    AudioFrame frame;
    auto pop = frame.Clip("pop", 0.5);
    AudioEntity& plain = frame.Request(pop);
    AudioEntity& quiet = frame.Request(pop);
    quiet.AddVolume(0.3f);
    frame.Step();

    // The requests are used up within one frame while their sounds go on, both from a single
    // source.
    EXPECT_FALSE(plain.IsEnabled());
    EXPECT_FALSE(quiet.IsEnabled());
    EXPECT_EQ(frame.Sources(false).size(), 1u);
    ASSERT_EQ(frame.sound().PlayingCount(), 2);
    // The two voices of a fresh mixer are the first two.
    EXPECT_FLOAT_EQ(frame.sound().HeardVolume(1), 1.0f);
    EXPECT_FLOAT_EQ(frame.sound().HeardVolume(2), 0.3f);

    // The first two sounds last half a second and are still playing, so a third request brings the
    // count to 3 on the same source.
    frame.Request(pop);
    frame.Step();
    EXPECT_EQ(frame.Sources(false).size(), 1u);
    EXPECT_EQ(frame.sound().PlayingCount(), 3);
}

TEST(SoundEffects, AMutedRequestIsDroppedAndNeverPlaysLater)
{
    AudioFrame frame;
    frame.audio().isMuteAudio(true);
    AudioEntity& request = frame.Request(frame.Clip("pop", 0.5));
    frame.Step();
    EXPECT_FALSE(request.IsEnabled());

    frame.audio().isMuteAudio(false);
    // Were the muted request merely waiting, its half-second clip would still be sounding when the
    // count is taken after 0.2 seconds.
    frame.RunFor(0.2);
    EXPECT_EQ(frame.sound().PlayingCount(), 0);
}

TEST(SoundEffects, ARequestMadeByAListenerPlaysInTheNextFrame)
{
    struct Requester final : Trackable, IAnyMuteMusicListener
    {
        AudioFrame* Frame = nullptr;
        std::shared_ptr<AudioClip> Clip;
        void OnAnyMuteMusic(AudioEntity&) override { Frame->Request(Clip); }
    } requester;
    // Declared after the listener, so the frame goes first and the listener outlives the entity
    // that points at it.
    AudioFrame frame;
    requester.Frame = &frame;
    requester.Clip = frame.Clip("pop", 0.5);
    frame.audio().CreateEntity().AddAnyMuteMusicListener(Weak<IAnyMuteMusicListener>(&requester));
    frame.audio().isMuteMusic(true);

    frame.Step();
    // Muting music triggers the request but does not drop it: effects follow the audio switch, and
    // this one is just too late for the current frame.
    EXPECT_EQ(frame.sound().PlayingCount(), 0);
    frame.Step();
    EXPECT_EQ(frame.sound().PlayingCount(), 1);
}

// The switches as stored before the start, what the game makes of them, and what the key holds after the first frame.
TEST(MuteSwitches, OnlyAStoredOneMutesAndTheKeyIsWrittenBackAsZeroOrOne)
{
    // Read is a pointer to the reading form of each switch; its type picks that one from the
    // overloads that share the name with the setter.
    struct Case
    {
        const char* Key;
        std::optional<int> Stored;
        bool Muted;
        bool (AudioContext::*Read)();
    };
    const Case cases[] = {
        {"AudioMute", std::nullopt, false, &AudioContext::isMuteAudio},
        {"AudioMute", 1, true, &AudioContext::isMuteAudio},
        {"AudioMute", 2, false, &AudioContext::isMuteAudio},
        {"MusicMute", 1, true, &AudioContext::isMuteMusic},
        {"MusicMute", 2, false, &AudioContext::isMuteMusic},
        {"HapticsMute", 1, true, &AudioContext::isMuteHaptics},
        {"HapticsMute", 2, false, &AudioContext::isMuteHaptics},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Key) + " stored as " + (c.Stored ? std::to_string(*c.Stored) : "nothing"));
        std::map<std::string, int> stored;
        // A key without a value is left out of the store altogether, which is a different case
        // from a stored 0.
        if (c.Stored)
            stored[c.Key] = *c.Stored;
        AudioFrame frame(stored);
        EXPECT_EQ((frame.audio().*c.Read)(), c.Muted);
        frame.Step();
        if (c.Muted)
        {
            EXPECT_EQ(frame.Settings().GetInt(c.Key, -1), 1);
        }
    }
}

TEST(MuteSwitches, EachChangeIsStoredAndSavedAtOnce)
{
    // A stored 2 counts as not muted, so setting these switches is a real change and a 1 read
    // afterwards must have been written by it.
    AudioFrame frame({{"AudioMute", 2}, {"HapticsMute", 2}});
    frame.audio().isMuteAudio(true);
    frame.audio().isMuteMusic(true);
    frame.audio().isMuteHaptics(true);
    frame.Step();
    EXPECT_EQ(frame.Settings().GetInt("AudioMute"), 1);
    EXPECT_EQ(frame.Settings().GetInt("MusicMute"), 1);
    EXPECT_EQ(frame.Settings().GetInt("HapticsMute"), 1);
    EXPECT_FALSE(frame.Settings().HasUnsavedChanges());

    frame.audio().isMuteAudio(false);
    frame.audio().isMuteHaptics(false);
    frame.Step();
    // The default of -1 tells a written 0 from a missing key.
    EXPECT_EQ(frame.Settings().GetInt("AudioMute", -1), 0);
    EXPECT_EQ(frame.Settings().GetInt("MusicMute"), 1);
    EXPECT_EQ(frame.Settings().GetInt("HapticsMute", -1), 0);
}

TEST(Music, AListFadesInOverASecondAndALoopedOneStartsOver)
{
    AudioFrame frame;
    auto tune = frame.Clip("tune", 0.5);
    AudioEntity& request = frame.PlayList({tune}, true);
    frame.Step();

    EXPECT_FALSE(request.IsEnabled());
    ASSERT_EQ(frame.Sources(true).size(), 1u);
    AudioEntity& source = *frame.Sources(true)[0];
    EXPECT_EQ(source.audioClip().Value, tune);
    // The index already points past the clip being played. After the one-clip list starts over it
    // is 1 again, not 2.
    EXPECT_EQ(source.playListIdx().Value, 1);
    EXPECT_FALSE(source.isAvailable());
    AudioSource& player = frame.MusicSource();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_LT(player.Volume(), 0.1f);

    frame.RunFor(0.5);
    EXPECT_GT(player.Volume(), 0.1f);
    EXPECT_LT(player.Volume(), 0.5f);
    // About 1.1 seconds have now passed: the fade is over and the half-second clip has ended
    // twice.
    frame.RunFor(0.6);
    EXPECT_FLOAT_EQ(player.Volume(), 0.5f);
    // Past two lengths of the clip it has been started again each time and still plays.
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(source.playListIdx().Value, 1);
    EXPECT_TRUE(source.IsEnabled());
}

TEST(Music, AListThatDoesNotLoopPlaysEachClipOnceAndGoes)
{
    AudioFrame frame;
    auto first = frame.Clip("first", 0.3);
    auto second = frame.Clip("second", 0.3);
    frame.PlayList({first, second}, false);
    frame.Step();
    AudioEntity& source = *frame.Sources(true).at(0);
    EXPECT_EQ(source.audioClip().Value, first);

    // At 0.4 seconds the first clip of 0.3 is over and the second has 0.2 left; at 0.8 both are
    // done and the source is destroyed.
    frame.RunFor(0.4);
    EXPECT_EQ(source.audioClip().Value, second);
    frame.RunFor(0.4);
    EXPECT_FALSE(source.IsEnabled());
}

TEST(Music, MutingSilencesItAtOnceWithoutStoppingIt)
{
    AudioFrame frame;
    // Five seconds outlast the whole test, so the player is still playing because it was not
    // stopped, not because the loop restarted it.
    frame.PlayList({frame.Clip("tune", 5)}, true);
    frame.RunFor(1.2);
    AudioSource& player = frame.MusicSource();

    frame.audio().isMuteMusic(true);
    frame.Step();
    EXPECT_TRUE(player.Muted());
    EXPECT_TRUE(player.IsPlaying());
    frame.audio().isMuteMusic(false);
    frame.Step();
    EXPECT_FALSE(player.Muted());
    EXPECT_TRUE(player.IsPlaying());
}

TEST(Music, AnEndedSourceFadesOutThenLetsItsClipGo)
{
    AudioFrame frame;
    auto tune = frame.Clip("tune", 5);
    frame.PlayList({tune}, true);
    frame.RunFor(1.2);
    // The entity goes in the next step, but its scene object stays for the fade-out and keeps the
    // clip loaded until that ends.
    frame.Sources(true).at(0)->isDestroyed(true);
    frame.Step();
    EXPECT_TRUE(frame.Sources(true).empty());
    EXPECT_NE(frame.engine().Scene().Find(MusicAudioSourceView::TemplateName), nullptr);
    EXPECT_TRUE(tune->IsLoaded());

    frame.RunFor(1.1);
    EXPECT_EQ(frame.engine().Scene().Find(MusicAudioSourceView::TemplateName), nullptr);
    // The clip is unloaded even though the test still holds a pointer to it, so unloading does not
    // wait for the last owner.
    EXPECT_FALSE(tune->IsLoaded());
    EXPECT_EQ(frame.engine().Console().ErrorCount(), 0);
}

TEST(Music, AClipThatTheNextSourcePlaysStaysLoadedWhenTheOldSourceGoes)
{
    AudioFrame frame;
    auto tune = frame.Clip("tune", 5);
    frame.PlayList({tune}, true);
    frame.RunFor(1.2);
    frame.Sources(true).at(0)->isDestroyed(true);
    frame.Step();
    // The same restaurant entered again at once: the same tune from a new source.
    frame.PlayList({tune}, true);
    // Long enough for the old source to finish fading, the moment at which it would unload the
    // tune under the new one.
    frame.RunFor(1.5);

    EXPECT_TRUE(tune->IsLoaded());
    ASSERT_EQ(frame.Sources(true).size(), 1u);
    EXPECT_TRUE(frame.MusicSource().IsPlaying());
}

TEST(Haptics, PlaysEachRequestInOrderUnlessMuted)
{
    AudioFrame frame;
    frame.audio().CreateEntity().AddHapticFeedback(HapticFeedback::MediumImpact);
    frame.audio().CreateEntity().AddHapticFeedback(HapticFeedback::None);
    frame.Step();
    // None is passed on and counted like the other kinds, so two requests give 2 and the last
    // pattern is None.
    EXPECT_EQ(frame.haptics().Played(), 2);
    EXPECT_EQ(frame.haptics().Last(), HapticPattern::None);
    EXPECT_TRUE(frame.audio().GetGroup(AudioMatcher::HapticFeedback()).Count() == 0);

    frame.audio().isMuteHaptics(true);
    frame.audio().CreateEntity().AddHapticFeedback(HapticFeedback::LightImpact);
    // The muted request is consumed in this step, so nothing is left to play once the switch is
    // off again.
    frame.Step();
    frame.audio().isMuteHaptics(false);
    frame.Step();
    EXPECT_EQ(frame.haptics().Played(), 2);
    EXPECT_TRUE(frame.audio().GetGroup(AudioMatcher::HapticFeedback()).Count() == 0);
}

TEST(Haptics, AKindOutsideTheTableIsAnError)
{
    AudioFrame frame;
    frame.audio().CreateEntity().AddHapticFeedback(HapticFeedback(10));
    // The table lookup fails inside a system, and the failure comes out of Step as a SystemFailure
    // before a vibration is played.
    EXPECT_THROW(frame.Step(), ecs::SystemFailure);
    EXPECT_EQ(frame.haptics().Played(), 0);
}

} // namespace
} // namespace brindle
