/*
 * Plays the invite feature in a running game by finding scene objects by name and tapping them,
 * then checks what the views show against what the feature entity holds. One cycle leads from the
 * candidate list through the details popup to a running invite with a helper entity, then to a
 * cooldown and back to the candidates. The fixture starts a game and unlocks the feature before
 * each of its tests. The search and tap helpers are free functions taking the app, so the restart
 * tests share them without the fixture. Those tests carry files and clock time from one game into
 * the next.
 */
#include "characters/screens/InviteScreens.h"
#include "characters/invite/CharacterInviteFeature.h"
#include "characters/screens/CharacterScreenParts.h"
#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "framework/popups/PopupExtensions.h"
#include "generated/Contexts.h"
#include "model/UniqueIndices.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <map>

namespace brindle
{
namespace
{

using testing::TestApp;

// Without a start object the search begins at the parent of the safe area's object. Matches that
// are inactive in the hierarchy are skipped, so null means that nothing of this name shows, not
// that no such object exists.
SceneObject* ShownBelow(TestApp& app, std::string_view name, SceneObject* below = nullptr)
{
    SceneObject* root = below ? below : app.Contexts().ui.safeAreaParent().Value->Parent();
    for (RectTransform* rect : root->GetAllInChildren<RectTransform>())
        if (rect->Object().Name() == name && rect->Object().ActiveInHierarchy())
            return &rect->Object();
    return nullptr;
}

// Throws where ShownBelow would return null, so a tap on something absent fails the test with the
// missing name in the message. Checks that something is absent must use ShownBelow.
SceneObject& MustIn(TestApp& app, std::string_view name, SceneObject* below = nullptr)
{
    SceneObject* object = ShownBelow(app, name, below);
    if (!object)
        throw std::runtime_error("Nothing called " + std::string(name) + " shows");
    return *object;
}

// Two presses and releases on the object within one frame, as a quick double tap can land.
void DoubleTap(TestApp& app, const SceneObject& object)
{
    // Taken once, so the second tap lands on the same point even if the first one closes or moves
    // the view.
    const Vector2 at = object.Require<RectTransform>().WorldRect().Center();
    for (int tap = 0; tap < 2; ++tap)
    {
        app.Engine().Input().PointerDown(at);
        app.Engine().Input().PointerUp(at);
    }
    // The only frame comes after all four pointer events; a frame between the taps would let the
    // game react to the first before the second lands.
    app.Frame();
}

// Whether a text of the view reads so.
bool Reads(SceneObject& view, std::string_view words)
{
    // A part of a text is enough, so " left" matches a label whatever time stands before it. Texts
    // in inactive objects do not count.
    for (Text* text : view.GetAllInChildren<Text>())
        if (text->Object().ActiveInHierarchy() && text->Value().find(words) != std::string::npos)
            return true;
    return false;
}

// The whole game with the invites open in its first restaurant.
class InviteScreens : public ::testing::Test
{
public:
    // Opens the invites, as reaching the later restaurants would, and enters the restaurant again.
    static void Unlock(TestApp& app)
    {
        GameContext& game = app.Contexts().game;
        // Set straight in the savegame, which has to be loaded already, so the game must have
        // started before this is called.
        game.gameSavegame().Value->CharacterSavegame->CharacterInviteSavegame->InviteFeatureIsUnlocked = true;
        // Read before the exit, so that the same restaurant can be entered again.
        const int id = game.restaurantId().Value;
        game.isExitRestaurant(true);
        app.Frame();
        game.ReplaceEnterRestaurant(id);
        app.RunFor(2.0);
    }

protected:
    void SetUp() override
    {
        app.StartAndWaitForGame();
        Unlock(app);
    }

    GameContext& Game() { return app.Contexts().game; }
    GameEntity& Feature() { return *Game().inviteCharacterFeatureEntity(); }
    SceneObject* Shown(std::string_view name, SceneObject* below = nullptr) { return ShownBelow(app, name, below); }
    void Tap(std::string_view name, SceneObject* below = nullptr) { app.Tap(MustIn(app, name, below)); }

    // Gives null for a missing entity, for one without a linked view and for one whose view is
    // inactive. A closed popup whose entity lives on therefore counts as not shown.
    SceneObject* ViewOf(UiEntity* entity)
    {
        SceneObject* object = entity && entity->hasViewObjectLink() ? entity->viewObjectLink().Value.Get() : nullptr;
        return object && object->ActiveInHierarchy() ? object : nullptr;
    }
    SceneObject* List() { return ViewOf(app.Contexts().ui.inviteCharacterViewTagEntity()); }
    SceneObject* Details() { return ViewOf(app.Contexts().ui.inviteCharacterDetailsUiViewTagEntity()); }

    // Skips entities already marked as destroyed, which the group can still hold.
    int Helpers()
    {
        int count = 0;
        for (GameEntity& helper : Game().GetGroup(GameMatcher::InvitedCharacterTag()))
            count += helper.isDestroyed() ? 0 : 1;
        return count;
    }

    // GoogleTest builds a new fixture for each test, so no savegame, clock or view passes from one
    // test to the next.
    TestApp app;
};

double Gems(TestApp& app)
{
    return CoinExtension::GetCurrencyAmount(app.Contexts().game, CurrencyType::Gems);
}

// Ends the running invite or cooldown now, as its time running out would.
void TimeRunsOut(GameEntity& feature)
{
    // A tiny rest instead of zero leaves the ending to the game's own countdown in a following
    // frame. The same call serves invite and cooldown, since the feature entity times both; its
    // end date is left as it was.
    feature.ReplaceTimer(0.01);
}

TEST_F(InviteScreens, AHelperInvitedByTapsWorksLeavesAndTheCooldownShowsEverywhere)
{
    ASSERT_TRUE(Shown("Invite"));
    Tap("Invite");
    app.RunFor(0.5);
    ASSERT_TRUE(List());
    // A copy, because the names are compared again after the invite has changed the feature.
    const std::vector<InviteCharacter> candidates = Feature().inviteCharacters().Value;
    ASSERT_GE(candidates.size(), 4u);
    EXPECT_EQ(MustIn(app, "Content", List()).ChildCount(), int(candidates.size()));

    // The search returns the first shown match, which is the first row's button; the details must
    // therefore name the first candidate.
    app.Tap(MustIn(app, "Button Meet", List()));
    app.RunFor(0.5);
    ASSERT_TRUE(Details());
    EXPECT_TRUE(Reads(*Details(), candidates.front().Name));
    EXPECT_TRUE(Reads(*Details(), "Level 1"));
    DoubleTap(app, MustIn(app, "Button Invite", Details()));
    app.RunFor(1.0);
    EXPECT_TRUE(Feature().isApply());
    EXPECT_EQ(Helpers(), 1) << "a second tap in the same frame invites nobody else";
    EXPECT_FALSE(Details());
    EXPECT_FALSE(List());

    // The bubble now shows the helper and its time; a tap shows the helper's details, with no way to invite again.
    EXPECT_TRUE(Shown("Helper"));
    EXPECT_TRUE(Shown("Timer"));
    // The bubble keeps this name while a helper works and is called "Invite Resting" only during
    // the cooldown.
    Tap("Invite");
    app.RunFor(0.5);
    ASSERT_TRUE(Details());
    EXPECT_TRUE(Reads(*Details(), candidates.front().Name));
    EXPECT_TRUE(Reads(*Details(), " left"));
    EXPECT_FALSE(ShownBelow(app, "Button Invite", Details()));
    TimeRunsOut(Feature());
    // The helper does not vanish with the timer, so the test waits up to 60 seconds for it instead
    // of checking after a fixed time.
    ASSERT_TRUE(app.RunUntil([&] { return Helpers() == 0; }, 60.0)) << "the helper leaves once idle";
    EXPECT_TRUE(Feature().isDisabled());
    // The popup opened during the invite stays open and changes its text to the cooldown.
    ASSERT_TRUE(Details());
    EXPECT_TRUE(Reads(*Details(), "resting"));

    app.Contexts().ui.inviteCharacterDetailsUiViewTagEntity()->isOpen(false);
    app.RunFor(0.5);
    ASSERT_TRUE(Shown("Invite Resting"));
    EXPECT_FALSE(Shown("Helper"));
    Tap("Invite Resting");
    app.RunFor(0.5);
    ASSERT_TRUE(List());
    EXPECT_TRUE(Reads(*List(), "Invite a helper is on cooldown. Come back in "));
    EXPECT_FALSE(ShownBelow(app, "Button Meet", List()));

    // The list is still open here, so it has to refill by itself, without being closed and opened
    // again.
    TimeRunsOut(Feature());
    app.RunFor(0.5);
    EXPECT_FALSE(Feature().isDisabled());
    EXPECT_TRUE(ShownBelow(app, "Button Meet", List())) << "the candidates come back when the cooldown ends";
}

TEST_F(InviteScreens, ReopeningTheListShowsEachCandidateOnceAndAnItemShowsItsLevel)
{
    Tap("Invite");
    app.RunFor(0.5);
    // The first opening sets the expected count. If rows were added without removing the old ones,
    // four candidates would give eight rows the second time.
    const int rows = MustIn(app, "Content", List()).ChildCount();
    app.Contexts().ui.inviteCharacterViewTagEntity()->isOpen(false);
    app.RunFor(0.5);
    Tap("Invite");
    app.RunFor(0.5);
    EXPECT_EQ(MustIn(app, "Content", List()).ChildCount(), rows);

    app.Tap(MustIn(app, "Button Meet", List()));
    app.RunFor(0.5);
    const InviteCharacter& shown = app.Contexts().ui.inviteCharacterDetailsUiViewTagEntity()->inviteCharacter().Value;
    ASSERT_FALSE(shown.Equipment.empty());
    // Copied out, so the later comparisons do not depend on what the details entity holds by then.
    const InviteCharacterEquipmentData item = shown.Equipment.front();
    const std::string slot = "Slot " + std::string(EquipmentTypes::Name(CharacterScreenParts::CategoryOf(item.Id)));
    // Searched below this slot only, so that an object of the same name in another slot cannot be
    // hit.
    app.Tap(MustIn(app, "Face", &MustIn(app, slot, Details())));
    app.RunFor(0.5);
    UiEntity* popup = UiContextExtensions::GetUniqueView(app.Contexts().ui, InviteCharacterItemDetailsView);
    ASSERT_TRUE(popup && ViewOf(popup));
    EXPECT_EQ(popup->characterEquipmentItemId().Value, item.Id);
    EXPECT_EQ(popup->level().Value, item.Level);
    EXPECT_GT(popup->increaseFactor().Value, 0.0);
    EXPECT_TRUE(Reads(*ViewOf(popup), CharacterScreenParts::DisplayName(item.Id)));
}

TEST_F(InviteScreens, EachIdleInviteRowPaysOneGemOnceAndTheLastClaimClosesThePopup)
{
    const auto& catalogue = Feature().inviteCharacters().Value;
    // The first candidate stands here twice on purpose: equal entries are separate rows, and each
    // must pay its own gem.
    std::vector<InviteCharacter> idle{catalogue[0], catalogue[1], catalogue[0]};
    Feature().ReplaceIdleInvitedCharactersList(idle);
    UiEntity& popup = UiContextExtensions::OpenIdleCharacterInvitedUiView(app.Contexts());
    app.RunFor(0.5);
    SceneObject* view = ViewOf(&popup);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Reads(*view, catalogue[0].Name + " invited your character!"));
    // Rewards are compared with this amount, so the starting balance does not matter.
    const double before = Gems(app);

    // Two taps on one row in one frame, and the popup closed and opened again: one gem, the row gone.
    DoubleTap(app, MustIn(app, "Button +1 gem", view));
    app.RunFor(0.5);
    EXPECT_EQ(Gems(app), before + 1);
    popup.isOpen(false);
    app.RunFor(0.5);
    EXPECT_EQ(Gems(app), before + 1) << "closing grants nothing";
    PopupExtensions::OpenPopup(app.Contexts(), popup);
    app.RunFor(0.5);
    // The checks below go on using the view found at the first opening, so they rely on the popup
    // showing the same object again.
    ASSERT_TRUE(ViewOf(&popup));
    // Two of three rows remain after reopening, so the claim was taken off the list behind the
    // view and not just hidden in it.
    EXPECT_EQ(MustIn(app, "Content", view).ChildCount(), 2);

    app.Tap(MustIn(app, "Button +1 gem", view));
    app.RunFor(0.3);
    // The 0.3 seconds in between let the claimed row go, so this search finds the last one. One
    // gem from the double tap and two from these taps make three.
    app.Tap(MustIn(app, "Button +1 gem", view));
    app.RunFor(0.5);
    EXPECT_EQ(Gems(app), before + 3);
    EXPECT_FALSE(popup.isOpen()) << "the last claim closes the popup";

    PopupExtensions::OpenPopup(app.Contexts(), popup);
    app.RunFor(0.5);
    EXPECT_TRUE(ShownBelow(app, "Nobody", view));
    EXPECT_FALSE(ShownBelow(app, "Button +1 gem", view));
}

// What a game closed as its window would close it leaves behind: its files and its time.
struct Closed
{
    explicit Closed(TestApp& app)
    {
        // Comes first, so that whatever the game writes while closing is in the files read next.
        app.Engine().Quit();
        for (const std::string& name : app.Files().List())
            files[name] = *app.Files().Read(name);
        now = app.Clock().Now();
    }
    // Whole contents by file name, copied so that they outlive the app they came from.
    std::map<std::string, std::string> files;
    UtcTime now;
};

// A game started on those files, the given seconds later.
std::unique_ptr<TestApp> Restart(const Closed& closed, double secondsAway)
{
    auto app = std::make_unique<TestApp>();
    // Files and clock are both set before the start, because the game loads its savegame and
    // judges the elapsed time while starting.
    for (const auto& [name, contents] : closed.files)
        app->Files().Write(name, contents);
    app->Clock().Set(closed.now);
    app->Clock().Advance(secondsAway);
    app->StartAndWaitForGame();
    app->RunFor(2.0);
    return app;
}

// Invites the first candidate by taps; returns whom.
InviteCharacter InviteFirstCandidate(TestApp& app)
{
    app.Tap(MustIn(app, "Invite"));
    app.RunFor(0.5);
    app.Tap(MustIn(app, "Button Meet"));
    app.RunFor(0.5);
    UiEntity* details = app.Contexts().ui.inviteCharacterDetailsUiViewTagEntity();
    // Copied before the tap below, since inviting closes the popup this value belongs to.
    const InviteCharacter invited = details->inviteCharacter().Value;
    app.Tap(MustIn(app, "Button Invite", details->viewObjectLink().Value.Get()));
    app.RunFor(1.0);
    return invited;
}

TEST(InviteScreensAcrossARestart, TheHelperComesBackWithItsNameAndTimeThenLeavesIntoItsCooldown)
{
    // Held by pointer because a snapshot can be made only from a running app, yet must outlive the
    // block in which that app exists.
    std::unique_ptr<Closed> closed;
    InviteCharacter invited;
    DateTime end;
    {
        TestApp first;
        first.StartAndWaitForGame();
        InviteScreens::Unlock(first);
        invited = InviteFirstCandidate(first);
        end = first.Contexts().game.inviteCharacterFeatureEntity()->endDate().Value;
        closed = std::make_unique<Closed>(first);
    }
    auto second = Restart(*closed, 60);
    GameContext& game = second->Contexts().game;
    GameEntity& feature = *game.inviteCharacterFeatureEntity();
    ASSERT_TRUE(feature.isApply());
    // The end is a fixed date, so the minute away counts against the invite instead of extending
    // it.
    EXPECT_EQ(feature.endDate().Value, end);
    int helpers = 0;
    for (GameEntity& helper : game.GetGroup(GameMatcher::InvitedCharacterTag()))
    {
        ++helpers;
        EXPECT_EQ(helper.inviteCharacter().Value.Name, invited.Name);
    }
    EXPECT_EQ(helpers, 1);
    EXPECT_TRUE(ShownBelow(*second, "Helper"));

    TimeRunsOut(feature);
    ASSERT_TRUE(second->RunUntil([&] { return game.GetGroup(GameMatcher::InvitedCharacterTag()).Count() == 0; }, 60.0));
    EXPECT_TRUE(feature.isDisabled());
    EXPECT_TRUE(ShownBelow(*second, "Invite Resting"));

    // Closed through the cooldown's end: the candidates are back.
    closed = std::make_unique<Closed>(*second);
    // Ends the second game before the third starts. The references game and feature are invalid
    // from here on, so the checks below go through the third app.
    second.reset();
    auto third = Restart(*closed, 2 * 3600);
    EXPECT_FALSE(third->Contexts().game.inviteCharacterFeatureEntity()->isDisabled());
    EXPECT_TRUE(ShownBelow(*third, "Invite"));
}

TEST(InviteScreensAcrossARestart, AnInviteThatEndedWhileClosedShowsOnlyItsCooldown)
{
    std::unique_ptr<Closed> closed;
    {
        TestApp first;
        first.StartAndWaitForGame();
        InviteScreens::Unlock(first);
        InviteFirstCandidate(first);
        closed = std::make_unique<Closed>(first);
    }
    // 2400 seconds away lies beyond the invite's end but still within the cooldown that follows
    // it.
    auto second = Restart(*closed, 1800 + 600);
    GameContext& game = second->Contexts().game;
    EXPECT_FALSE(game.inviteCharacterFeatureEntity()->isApply());
    EXPECT_TRUE(game.inviteCharacterFeatureEntity()->isDisabled());
    // No helper may be created for an invite that is already over, not even one that would leave
    // again at once.
    EXPECT_EQ(game.GetGroup(GameMatcher::InvitedCharacterTag()).Count(), 0);
    EXPECT_TRUE(ShownBelow(*second, "Invite Resting"));
}

} // namespace
} // namespace brindle
