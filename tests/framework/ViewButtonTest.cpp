/*
 * Drives buttons through simulated pointer input and checks what a player would notice: the height
 * of the face, the sounds asked for and the clicks counted. The fixture installs assets and audio,
 * adds one button and registers a step that copies requested clips into a list while a frame runs.
 * Down and Up feed in one pointer event and run one frame, so its effects can be checked straight
 * after. Heard turns the list into names and empties it, which makes every check cover the time
 * since the previous call. The hold test replaces the fixture's listener with its own, and the
 * last test builds a separate button.
 */
#include "framework/buttons/ViewButton.h"
#include "app/config/AuthoredConfigs.h"
#include "app/config/ConfigReader.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/SimpleButtonDefaultAnimator.h"
#include "framework/kit/Kit.h"
#include "framework/views/ViewWorld.h"
#include "model/GameAssets.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// A kit button on a running game's interface, with the game's sounds.
class ViewButtons : public ::testing::Test
{
protected:
    ViewButtons()
    {
        Engine& engine = world.engine();
        // The assets go in first, because the audio config below is read through them.
        engine.Install(std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>("assets")));
        engine.Install(std::make_unique<Audio>(engine.Console(), engine.Time(), true));
        ConfigReader reader("AudioConfig.json", *GameAssets::Of(engine).Read("config/AudioConfig.json"));
        world.contexts().game.SetAudioConfig(std::make_shared<AuthoredAudioConfig>(reader));
        // Sound requests last for a single frame, so their clips are copied while it runs; looking
        // after the frame would find none.
        world.AddStep([this] {
            for (AudioEntity* request : world.contexts().audio.GetEntities())
                if (request->hasAudioClip())
                    Sounds.push_back(request->audioClip().Value);
        });
        Button = &kit::Button(world.Canvas(), "Cook", kit::Tone::Go);
        Button->AddClickListener([this] { ++Clicks; });
        world.Frame();
        // Heard compares shared pointers, not paths, so these must be the same clip objects that
        // the button's requests carry.
        DownClip = GameAssets::Of(engine).Clip(engine, AssetRef<AudioClip>("sounds/button-down.wav"));
        UpClip = GameAssets::Of(engine).Clip(engine, AssetRef<AudioClip>("sounds/button-up.wav"));
        DeniedClip = GameAssets::Of(engine).Clip(engine, AssetRef<AudioClip>("sounds/button-denied.wav"));
    }

    Vector2 Middle() const { return Button->Object().Require<RectTransform>().WorldRect().Center(); }
    void Down(PointerButton which = PointerButton::Primary)
    {
        world.engine().Input().PointerDown(Middle(), which);
        world.Frame();
    }
    void Up(Vector2 at, PointerButton which = PointerButton::Primary)
    {
        world.engine().Input().PointerUp(at, which);
        world.Frame();
    }
    // Names come out in the order the sounds were requested. An unexpected clip becomes "other",
    // so it fails the comparison instead of going unseen. Calling this and ignoring the result
    // discards what was heard so far.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        for (const auto& clip : Sounds)
            heard.push_back(clip == DownClip     ? "down"
                            : clip == UpClip     ? "up"
                            : clip == DeniedClip ? "denied"
                                                 : "other");
        Sounds.clear();
        return heard;
    }
    // Measures the child that sinks, not the button's own rectangle; a lower value means pressed.
    float FaceY() const { return Button->Object().Find("Face")->Require<RectTransform>().WorldRect().Y; }

    testing::ViewWorld world;
    BeveledViewButton* Button = nullptr;
    int Clicks = 0;
    std::vector<std::shared_ptr<AudioClip>> Sounds;
    std::shared_ptr<AudioClip> DownClip, UpClip, DeniedClip;
};

TEST_F(ViewButtons, APressSinksAndSoundsAndTheReleaseClicks)
{
    const float resting = FaceY();
    Down();
    EXPECT_LT(FaceY(), resting);
    EXPECT_EQ(Heard(), std::vector<std::string>{"down"});
    Up(Middle());
    EXPECT_FLOAT_EQ(FaceY(), resting);
    EXPECT_EQ(Heard(), std::vector<std::string>{"up"});
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(world.contexts().audio.Count(), 0) << "the sound requests last their frame";
}

TEST_F(ViewButtons, SlidingOffLetsGoSilentlyAndTheReleaseStillSoundsWithoutAClick)
{
    const float resting = FaceY();
    Down();
    // Drops the "down" of the press, so the check below hears the slide alone.
    Heard();
    world.engine().Input().PointerMove({2, 2});
    world.Frame();
    EXPECT_FLOAT_EQ(FaceY(), resting);
    EXPECT_FALSE(Button->IsPressed());
    EXPECT_TRUE(Heard().empty());
    Up({2, 2});
    EXPECT_EQ(Heard(), std::vector<std::string>{"up"});
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ViewButtons, OnlyThePrimaryButtonOfAnInteractableButtonClicks)
{
    Down(PointerButton::Secondary);
    Up(Middle(), PointerButton::Secondary);
    EXPECT_EQ(Clicks, 0);
    // The sounds of the secondary press are thrown away unchecked; the list must be empty before
    // the "denied" check.
    Heard();

    Button->SetInteractable(false);
    Down();
    EXPECT_FALSE(Button->IsPressed());
    Up(Middle());
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"denied"});
    Button->FakeClick();
    EXPECT_TRUE(Heard().empty()) << "only a finger is told no";
    EXPECT_EQ(Clicks, 0);
    // The fake click still swallows the next click, once it may click again.
    Button->SetInteractable(true);
    Down();
    Up(Middle());
    EXPECT_EQ(Clicks, 0);
    // The first press and release were swallowed, the second pair counts: one fake click costs one
    // real click.
    Down();
    Up(Middle());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ViewButtons, APressOnAButtonThatCannotBeUsedWobblesWithADullBumpAndSettlesWhereItWas)
{
    Button->SetInteractable(false);
    RectTransform& face = Button->Object().Find("Face")->Require<RectTransform>();
    // Taken from the face's own anchored position, not FaceY, because the wobble turns the parent
    // and could shift a world rectangle.
    const Vector2 resting = face.AnchoredPosition();
    Down();
    world.RunFor(0.1f);
    EXPECT_GT(std::abs(glm::eulerAngles(Button->Object().LocalRotation()).z), 0.001f) << "the button answers";
    EXPECT_EQ(face.AnchoredPosition(), resting) << "it does not sink";
    Up(Middle());
    // A second tap in the middle of the wobble starts it afresh from the rest, not from wherever it had got to.
    Down();
    Up(Middle());
    world.RunFor(1.0f);
    EXPECT_NEAR(glm::eulerAngles(Button->Object().LocalRotation()).z, 0.0f, 1e-5f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"denied", "denied"}));
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ViewButtons, HoldingRepeatsClicksEverSoonerAndTheReleaseAddsNone)
{
    auto& helper = Button->Object().Add<ClickHelperView>();
    helper.Button = *Button;
    std::vector<int> frames;
    // Removes the fixture's counting listener; from here on the test records frame numbers
    // instead.
    Button->RemoveAllListeners();
    int frame = 0;
    Button->AddClickListener([&] { frames.push_back(frame); });
    // Down would run a frame before the counting starts, so the press is fed in directly.
    world.engine().Input().PointerDown(Middle());
    for (frame = 1; frame <= 200; ++frame)
        world.Frame();
    const std::vector<int> first(frames.begin(), frames.begin() + 5);
    // The gaps are 11, 9, 8 and 7 frames, after a first wait of 15.
    EXPECT_EQ(first, (std::vector<int>{15, 26, 35, 43, 50}));
    for (std::size_t i = 2; i < frames.size(); ++i)
        EXPECT_LE(frames[i] - frames[i - 1], frames[i - 1] - frames[i - 2]) << "the pace only quickens";
    // The gap shrinks no further than 4 frames by the end of the hold.
    EXPECT_EQ(frames.back() - frames[frames.size() - 2], 4);
    const std::size_t held = frames.size();
    Up(Middle());
    EXPECT_EQ(frames.size(), held);
}

TEST_F(ViewButtons, ASimpleButtonPopsWhenTapped)
{
    SceneObject& surface = kit::Row(world.Canvas());
    surface.Add<UiImage>();
    auto& button = surface.Add<SimpleButton>();
    auto& pop = surface.Add<SimpleButtonDefaultAnimator>();
    button.Click();
    world.RunFor(pop.Config.DurationGetSmall);
    EXPECT_LT(surface.LocalScale().x, 1.0f);
    // The extra 0.05 s carries the animation past its end, so the exact comparison does not depend
    // on where a frame falls.
    world.RunFor(pop.Config.DurationGetBig + 0.05f);
    EXPECT_FLOAT_EQ(surface.LocalScale().x, pop.Config.DefaultSize);
}

} // namespace
} // namespace brindle
