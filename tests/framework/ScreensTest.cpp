/*
 * Starts the whole game on its shipped assets and drives its screens as a player would, by tapping
 * buttons and letting time run, then reads the result from the views, the entities and the
 * recorded device services. Each test builds its own game through one shared fixture, so no state
 * passes between tests. Some tests skip the buttons and set flags on entities directly; the views
 * follow such a change when a frame has run, which is why a frame or a short wait stands between a
 * change and its check. Changed assets have to be written before the game is started.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Haptics.h"
#include "engine/io/Links.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/authoring/VideoFingerView.h"
#include "framework/buttons/ViewButton.h"
#include "framework/citymap/CityMap.h"
#include "framework/kit/ColoredToggle.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/lines/UiMeshLine.h"
#include "framework/popups/PopupView.h"
#include "framework/settings/SettingsMenu.h"
#include "framework/topbar/TopUiView.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "model/paths/IPath.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// The first behaviour of its kind anywhere in the scene, hidden ones too.
template <class T>
T* FindInScene(Engine& engine)
{
    for (SceneObject* top : engine.Scene().TopLevel())
        if (T* found = top->GetInChildren<T>(true))
            return found;
    return nullptr;
}

// The whole game up to its first restaurant, with its top bar.
class Screens
{
public:
    // Takes over the file store and starts the game at once, so a test that needs other cities or
    // restaurants writes them into the store before handing it over.
    explicit Screens(std::unique_ptr<MemoryFileStore> assets = TestApp::ShippedAssets()) : App(std::move(assets))
    {
        App.StartAndWaitForGame();
    }

    // Never gives null: a missing view throws with its type name, which ends the test with a
    // readable message. Hidden views are found too, so tests check separately whether one is
    // active.
    template <class T>
    T& Find()
    {
        T* found = FindInScene<T>(App.Engine());
        if (!found)
            throw std::runtime_error("Nothing in the scene is a " + std::string(typeid(T).name()));
        return *found;
    }
    // Goes through the screen and not straight to the button's listener, so whatever lies on top
    // can take the tap. The tutorial blocker's test depends on this.
    void Tap(Behaviour& part) { App.Tap(part.Object()); }
    // The wait after the tap gives the panel time to be made and shown before its switches are
    // used.
    void OpenSettings()
    {
        Tap(*Find<OpenSettingsView>().Button);
        App.RunFor(0.2);
    }
    GameContext& game() { return App.Contexts().game; }
    AudioContext& audio() { return App.Contexts().audio; }

    TestApp App;
};

TEST(SettingsMenu, OpensOnePanelWhoseSwitchesFollowTheMuteFlags)
{
    Screens screens;
    screens.OpenSettings();
    // The button is hidden under the open panel; asked again, the same panel stays open.
    screens.Find<OpenSettingsView>().OpenSettingsMenu();
    screens.App.Frame();
    // Still one entity after the second request, so asking again made no second menu.
    EXPECT_EQ(screens.game().GetGroup(GameMatcher::SettingsMenu()).Count(), 1);
    ASSERT_TRUE(screens.game().settingsMenuEntity()->isOpen());

    auto& sound = screens.Find<AudioSettingsView>();
    ASSERT_TRUE(sound.Object().ActiveInHierarchy());
    EXPECT_TRUE(sound.Toggle->IsActive());
    Audio& audio = screens.App.Engine().Get<Audio>();
    // Whether a sound plays at the confirmation's volume, whatever else the button plays.
    const auto confirming = [&audio] {
        // Voices are found by trying the numbers 1 to 199, as the test holds no handle to the
        // sound. The volume 0.8 is what tells the confirmation from other sounds, within 0.0001
        // for float error.
        for (VoiceId voice = 1; voice < 200; ++voice)
            if (audio.IsPlaying(voice) && std::abs(audio.HeardVolume(voice) - 0.8f) < 1e-4f)
                return true;
        return false;
    };
    screens.App.RunFor(1.0);
    screens.Tap(*sound.Button);
    // Longer than the knob's 0.1 s slide, so its position is read at rest.
    screens.App.RunFor(0.15);
    EXPECT_TRUE(screens.audio().isMuteAudio());
    EXPECT_FALSE(sound.Toggle->IsActive());
    EXPECT_EQ(sound.Toggle->Child->AnchoredPosition().x, 0.0f) << "the knob at the off end after 0.1 s";
    EXPECT_EQ(sound.Toggle->BackgroundImage->Tint(), kit::Palette::Disabled);
    EXPECT_FALSE(confirming()) << "switching sound off plays no confirmation";

    screens.Tap(*sound.Button);
    // Short on purpose: the click has to be still playing when the voices are searched.
    screens.App.RunFor(0.05);
    EXPECT_FALSE(screens.audio().isMuteAudio());
    EXPECT_TRUE(confirming()) << "switched on, it confirms with a click at 0.8";

    auto& vibration = screens.Find<HapticsSettingsView>();
    // The cast holds because the test app runs with the desktop haptics, which count what they are
    // asked to play.
    auto& haptics = static_cast<DesktopHaptics&>(screens.App.Engine().Get<IHaptics>());
    screens.Tap(*vibration.Button);
    screens.App.RunFor(0.1);
    // Zero here covers the earlier taps too: neither the sound switch nor turning vibration off
    // has played a pattern.
    EXPECT_EQ(haptics.Played(), 0);
    screens.Tap(*vibration.Button);
    screens.App.RunFor(0.1);
    EXPECT_EQ(haptics.Played(), 1) << "switched on, one light tap";
    EXPECT_EQ(haptics.Last(), HapticPattern::LightImpact);
}

// Stops and starts the same app, so what the switches saved is read back by the second run. Music
// and vibration are switched off and sound is left alone, which shows that the three are kept
// apart.
TEST(SettingsMenu, TheSwitchesSurviveARestart)
{
    auto assets = TestApp::ShippedAssets();
    Screens screens(std::move(assets));
    screens.OpenSettings();
    screens.Tap(*screens.Find<MusicSettingsView>().Button);
    screens.Tap(*screens.Find<HapticsSettingsView>().Button);
    screens.App.RunFor(0.2);
    screens.App.Stop();
    screens.App.StartAndWaitForGame();
    EXPECT_FALSE(screens.audio().isMuteAudio());
    EXPECT_TRUE(screens.audio().isMuteMusic());
    EXPECT_TRUE(screens.audio().isMuteHaptics());
    screens.OpenSettings();
    // A switch shows the opposite of its flag: muted music means an inactive toggle. The views are
    // looked up again after the restart.
    EXPECT_FALSE(screens.Find<MusicSettingsView>().Toggle->IsActive());
    EXPECT_TRUE(screens.Find<AudioSettingsView>().Toggle->IsActive());
}

TEST(SettingsMenu, WritesToSupportWithTheDeviceAndOpensTheLinks)
{
    Screens screens;
    screens.OpenSettings();
    screens.Tap(*screens.Find<WriteUsSettingsView>().Button);
    // Finds one link button and then goes through all those under the same parent, so the test
    // needs no list of them.
    for (auto* link :
         screens.Find<SocialMediaButtonBehaviour>().Object().Parent()->GetAllInChildren<SocialMediaButtonBehaviour>())
        screens.Tap(*link->Button);
    const auto& opened = screens.App.Links().Opened();
    // Stops here if fewer than three were opened, since entries 0 and 1 are read below. The mail
    // was tapped first and so is entry 0; the rest come from the link buttons.
    ASSERT_GE(opened.size(), 3u);
    const std::string& mail = opened[0];
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. %0D%0A is an encoded line break and %20 an encoded space.
    EXPECT_EQ(mail.rfind("mailto:support@example.com?body=%0D%0AApplication%20Version%20%3A%20", 0), 0u) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    int lines = 0;
    // Counts the encoded line breaks; going on from one past the last hit keeps the search from
    // finding it again.
    for (std::size_t at = mail.find("%0D%0A"); at != std::string::npos; at = mail.find("%0D%0A", at + 1))
        ++lines;
    EXPECT_EQ(lines, 5);
    // The request lasts until the purchases have heard it at the end of the frame.
    screens.Find<RestorePurchaseSettingsView>().RestorePurchases();
    // Read before another frame runs, while the request is still there.
    EXPECT_TRUE(screens.App.Contexts().service.isTryRestorePurchases());
    EXPECT_EQ(opened[1], "https://www.example.com/brindlecourt/facebook");
    EXPECT_EQ(WriteUsSettingsView::Escape("a b+c"), "a%20b%2Bc");
}

// Writes a city of three restaurants over the shipped one before the game starts and compares the
// map's entries with points on its route. The two added restaurants share the first one's layout,
// as the map needs little more than their names.
TEST(CityMap, PlacesEveryRestaurantOfTheCityAlongTheRoute)
{
    auto assets = TestApp::ShippedAssets();
    assets->Write("restaurants/SecondStreet.json", R"({"RestaurantName": "Second Street", "Items": ["items/Pancakes"],
        "MaxStationLevel": 25, "Layout": "layouts/BrindleCorner.plan"})");
    assets->Write("restaurants/HarbourSteps.json", R"({"RestaurantName": "Harbour Steps", "Items": ["items/Pancakes"],
        "MaxStationLevel": 25, "Layout": "layouts/BrindleCorner.plan"})");
    assets->Write("cities/KettleBay.json", R"({"Name": "Kettle Bay", "Restaurants":
        ["restaurants/BrindleCorner", "restaurants/SecondStreet", "restaurants/HarbourSteps"]})");
    Screens screens(std::move(assets));
    screens.Tap(*screens.Find<MapOpenView>().Button);
    screens.App.RunFor(0.2);

    auto& map = screens.Find<MapView>();
    ASSERT_TRUE(map.Object().ActiveInHierarchy());
    EXPECT_EQ(map.CityLabel->Value(), "1 - Kettle Bay");
    ASSERT_EQ(map.Entries().size(), 3u);
    const auto route = map.Spline->Path();
    // Entries are spread evenly over the first nine tenths of the route: with three of them, 0.9 *
    // 0 / 2, 0.9 * 1 / 2 and 0.9 * 2 / 2. The end of the route, 1.0, is where the marker for the
    // next city stands.
    const float fractions[] = {0.0f, 0.45f, 0.9f};
    const char* names[] = {"Brindle Corner", "Second Street", "Harbour Steps"};
    for (std::size_t i = 0; i < 3; ++i)
    {
        MapEntry& entry = *map.Entries()[i];
        const Vector3 at = route->Evaluate01(fractions[i]).Position;
        EXPECT_NEAR(entry.Transform->AnchoredPosition().x, at.x, 1e-3) << i;
        EXPECT_NEAR(entry.Transform->AnchoredPosition().y, at.y, 1e-3) << i;
        EXPECT_EQ(entry.States[0]->ActiveSelf(), i == 0) << "only the first restaurant is reached";
        EXPECT_EQ(entry.Label->Value(), names[i]);
    }
    const Vector3 end = route->Evaluate01(1.0f).Position;
    EXPECT_NEAR(map.Plane->AnchoredPosition().y, end.y, 1e-3);
    EXPECT_EQ(map.NextCityLabel->Value().rfind("Next: ", 0), 0u) << "the marker names the next city";
    // Longer than the bare prefix, so a name does follow it.
    EXPECT_GT(map.NextCityLabel->Value().size(), std::string("Next: ").size());

    // The close button belongs to the popup around the map, hence the step up to the parent. The
    // half second lets the closing finish before the map is checked.
    screens.Tap(kit::PopupCloseButton(map.Object().GetInParent<PopupViewOld>()->Object()));
    screens.App.RunFor(0.5);
    EXPECT_FALSE(map.Object().ActiveInHierarchy());
}

// One restaurant is the edge case of the even spread, as dividing by the count less one would be
// dividing by zero. The fraction has to be 0, and the final check makes sure that no NaN reached
// the position.
TEST(CityMap, ACityOfOneRestaurantPutsItAtTheStart)
{
    EXPECT_EQ(CityMapLayout::EntryFraction(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(CityMapLayout::EntryFraction(2, 3), 0.9f);
    auto assets = TestApp::ShippedAssets();
    assets->Write("cities/KettleBay.json", R"({"Name": "Kettle Bay", "Restaurants": ["restaurants/BrindleCorner"]})");
    Screens screens(std::move(assets));
    screens.Tap(*screens.Find<MapOpenView>().Button);
    screens.App.RunFor(0.2);
    auto& map = screens.Find<MapView>();
    ASSERT_EQ(map.Entries().size(), 1u);
    const Vector3 start = map.Spline->Path()->Evaluate01(0.0f).Position;
    EXPECT_NEAR(map.Entries()[0]->Transform->AnchoredPosition().x, start.x, 1e-3);
    EXPECT_FALSE(std::isnan(map.Entries()[0]->Transform->AnchoredPosition().y));
}

// Opens two panels by hand, in different contexts, and follows which one the bar takes as its own.
// The higher open index wins, and the bar's button shows only if that winner asks for an external
// close button.
TEST(TopBar, ItsCloseButtonActsOnThePanelOpenedLast)
{
    Screens screens;
    auto& bar = screens.Find<TopUiViewOld>();
    SceneObject& close = bar.CloseButton->Object();
    EXPECT_FALSE(close.ActiveSelf());

    GameEntity& lower = screens.game().CreateEntity();
    lower.AddOpenIndex(1);
    lower.isUseExternalCloseButton(true);
    lower.isOpen(true);
    screens.App.Frame();
    EXPECT_TRUE(close.ActiveSelf());
    EXPECT_EQ(bar.OpenPanel(), &lower);

    // A Ui entity above a Game entity: the bar has to weigh both contexts together. It has no
    // UseExternalCloseButton, so the button hides though the lower panel still wants it.
    UiEntity& upper = screens.App.Contexts().ui.CreateEntity();
    upper.AddOpenIndex(2);
    upper.isOpen(true);
    screens.App.Frame();
    EXPECT_FALSE(close.ActiveSelf()) << "the upper panel closes itself";

    upper.isOpen(false);
    screens.App.Frame();
    EXPECT_TRUE(close.ActiveSelf()) << "back to the lower one";
    // The tap clears the open flag of the lower panel, the one left open, and with no panel left
    // the bar points at nothing.
    screens.Tap(*bar.CloseButton);
    screens.App.Frame();
    EXPECT_FALSE(lower.isOpen());
    EXPECT_FALSE(close.ActiveSelf());
    EXPECT_EQ(bar.OpenPanel(), nullptr);
}

TEST(TopBar, ItsButtonsMakeWayForGamePanels)
{
    Screens screens;
    auto& hide = screens.Find<HideOnGameAnyOpenView>();
    EXPECT_TRUE(hide.Object().ActiveSelf());
    screens.OpenSettings();
    EXPECT_FALSE(hide.Object().ActiveSelf());
    screens.Tap(
        kit::PopupCloseButton(screens.Find<AudioSettingsView>().Object().GetInParent<PopupViewOld>()->Object()));
    // The buttons come back when the panel has finished closing, so the check waits half a second.
    screens.App.RunFor(0.5);
    EXPECT_TRUE(hide.Object().ActiveSelf());
}

TEST(FullScreenTutorial, BlocksTheScreenForAsLongAsItsTutorialRuns)
{
    Screens screens;
    // Makes the full-screen view and ties it to the entity whose tutorial it is to follow. That
    // tie is what later decides how long the view lives.
    const auto blocker = [&screens](GameEntity& feature) -> GameEntity& {
        GameEntity& entity = EntityViewCreationService::CreateMainCanvasViewOld(
            screens.App.Contexts(), std::string(FullScreenTutorialViewOld::TemplateName));
        entity.AddFullScreenTutorialUi(GameEntityRef(feature));
        return entity;
    };
    GameEntity& event = screens.game().CreateEntity();
    // Set before the blocker is made; a blocker whose entity has no tutorial goes away, as the
    // last part of the test shows.
    event.isTutorial(true);
    GameEntity& blocking = blocker(event);
    screens.App.Frame();
    ASSERT_NE(FindInScene<FullScreenTutorialViewOld>(screens.App.Engine()), nullptr);
    screens.Tap(*screens.Find<OpenSettingsView>().Button);
    // The settings entity is made on the first opening, so its absence proves that the tap did not
    // reach the button.
    EXPECT_EQ(screens.game().settingsMenuEntity(), nullptr) << "the blocker takes the tap";

    event.isTutorial(false);
    // Two frames leave room for the end to be noticed and for the entity to be destroyed
    // afterwards.
    screens.App.Frame();
    screens.App.Frame();
    EXPECT_FALSE(blocking.IsEnabled());
    screens.Tap(*screens.Find<OpenSettingsView>().Button);
    EXPECT_NE(screens.game().settingsMenuEntity(), nullptr);

    GameEntity& idle = screens.game().CreateEntity();
    GameEntity& late = blocker(idle);
    screens.App.Frame();
    screens.App.Frame();
    EXPECT_FALSE(late.IsEnabled()) << "made for no tutorial, it goes at once";
}

TEST(VideoFinger, StartsHiddenOverTheInterface)
{
    Screens screens;
    // The system is run by hand here, and its view is then looked up in the scene. The view itself
    // is active while the finger inside it is hidden.
    InitializeVideoFingerSystem(screens.App.Contexts()).Initialize();
    auto& finger = screens.Find<VideoFingerView>();
    EXPECT_TRUE(finger.Object().ActiveInHierarchy());
    EXPECT_FALSE(finger.Finger->ActiveSelf());
}

} // namespace
} // namespace brindle

namespace brindle
{
namespace
{

// Looks for the entity that has both a playlist and a live audio source, checks tune, loop and
// volume, then leaves the restaurant and expects the playlist to be gone within a frame.
TEST(RestaurantMusic, TheFirstRestaurantPlaysTheFirstTuneUntilItIsLeft)
{
    Screens screens;
    // The fade lasts up to a second, so after 1.5 s the source's own volume has reached the 0.5
    // set on the entity.
    screens.App.RunFor(1.5);
    AudioEntity* music = nullptr;
    for (AudioEntity& e :
         screens.audio().GetGroup(AudioMatcher::AllOf(AudioMatcher::PlayList(), AudioMatcher::AudioSource())))
        music = &e;
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->audioClip().Value->Name(), "sounds/music/market-morning.ogg") << "restaurant 0, tune 0";
    EXPECT_TRUE(music->isLooped());
    EXPECT_FLOAT_EQ(music->volume().Value, 0.5f);
    EXPECT_TRUE(music->audioSource().Value->IsPlaying());
    EXPECT_NEAR(music->audioSource().Value->Volume(), 0.5f, 1e-3) << "faded in within a second";

    screens.game().isExitRestaurant(true);
    screens.App.Frame();
    EXPECT_EQ(screens.audio().GetGroup(AudioMatcher::PlayList()).Count(), 0);
}

} // namespace
} // namespace brindle

namespace brindle
{
namespace
{

// Builds its own slot under the top bar, so that limit and lifetime are in the test's hands. With
// a limit of 1, one open panel leaves the slot visible and a second hides it: hidden means
// strictly more than the limit. The counts hold as long as the started game has no Ui panel of its
// own open.
TEST(HideOnOpenUi, HidesWhileMoreUiPanelsAreOpenThanItAllows)
{
    Screens screens;
    SceneObject& slot = screens.Find<TopUiViewOld>().Object().CreateChild("Slot");
    auto& hide = slot.Add<HideOnOpenUiView>();
    hide.NumberOfOpenPanels = 1;
    hide.Init(screens.App.Contexts());
    UiContext& ui = screens.App.Contexts().ui;
    UiEntity& first = ui.CreateEntity();
    first.isOpen(true);
    screens.App.Frame();
    EXPECT_TRUE(slot.ActiveSelf());
    UiEntity& second = ui.CreateEntity();
    second.isOpen(true);
    screens.App.Frame();
    EXPECT_FALSE(slot.ActiveSelf());
    second.isOpen(false);
    screens.App.Frame();
    EXPECT_TRUE(slot.ActiveSelf());
    // After Dispose two panels are open again, which would have hidden the slot before.
    hide.Dispose();
    second.isOpen(true);
    screens.App.Frame();
    EXPECT_TRUE(slot.ActiveSelf()) << "disposed, it no longer follows";
}

} // namespace
} // namespace brindle
