/*
 * Exercises the debug pages by starting a whole test application, opening a page by name, setting
 * or running its options by name and then reading the effect from the engine, the game contexts,
 * the clipboard or the settings. Options are looked up on whichever page is active, so a page has
 * to be opened before its options are used. Pages that act on wallets or stats also need a
 * restaurant, so those tests first run the application until one is there. The pixel and time span
 * checks stand apart and call plain functions without an application.
 */
#include "app/debug/DebugPages.h"
#include "app/debug/ScreenCapture.h"
#include "economy/currency/CoinExtension.h"
#include "economy/currency/CurrencyCheatContainer.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/stats/StatTreeExtensions.h"
#include "economy/stats/StatTypeDebugView.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Clipboard.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "framework/debug/DebugOptions.h"
#include "framework/debug/DebugPanel.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "model/time/DateTimeProvider.h"
#include "platform/LocalProviders.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <array>

namespace brindle
{
namespace
{

using testing::TestApp;

// An hour in ticks. A second is 10,000,000 ticks, so this is 36,000,000,000, too much for 32 bits;
// the LL makes the product 64-bit.
constexpr std::int64_t Hour = 3600LL * TimeSpan::TicksPerSecond;

// A development build started up to the application, whose debug options are open.
class DebugGame
{
public:
    // The last argument makes this a development build; without it Find returns null and Options()
    // would dereference that. The constructor does not wait for a restaurant, so tests that need
    // one wait themselves.
    DebugGame() : App(TestApp::ShippedAssets(), {540, 960}, true) { App.StartApplication(); }

    DebugOptions& Options() { return *DebugOptions::Find(App.Engine()); }
    template <class Page>
    Page& Open(std::string_view entry)
    {
        // EXPECT lets the test go on after a failed Open. The cast to a reference then throws
        // std::bad_cast if another type of page is active, so a test cannot carry on with the
        // wrong page.
        EXPECT_TRUE(Options().Open(entry));
        return dynamic_cast<Page&>(*Options().ActiveContainer());
    }
    // Set and Run both go to the active page, and the result of Find is dereferenced at once, so
    // the name must be an option of the page opened last.
    void Set(std::string_view option, int value) { Options().ActiveContainer()->Find(option)->SetInteger(value); }
    void Run(std::string_view action) { Options().ActiveContainer()->Find(action)->Run(); }
    void Restart()
    {
        // The same TestApp is started again, so what was saved to the settings is there for the
        // second run. Callers open their page again afterwards instead of using the earlier
        // reference.
        App.Stop();
        App.StartApplication();
    }

    TestApp App;
};

TEST(DebugOptions, StartOnTheAppPageAndKeepEachPageOnceMade)
{
    DebugGame game;
    DebugOptions& options = game.Options();
    ASSERT_TRUE(options.IsInitialized());
    EXPECT_TRUE(options.KeyboardCheatsEnabled());
    auto* start = dynamic_cast<AppCheatContainer*>(options.ActiveContainer());
    ASSERT_NE(start, nullptr);
    start->Find("SlowTimeScale")->Run();

    auto& time = game.Open<TimeCheatContainer>("Time");
    // The offset is set before the listener is added, so the count holds only what reopening the
    // page causes. A page made anew would lose the 3 or notify from its Init.
    game.Set("HourOffset", 3);
    int notified = 0;
    time.AddPropertyChanged([&notified](auto&, std::string_view) { ++notified; });
    game.Open<AdCheatContainer>("Ads");
    EXPECT_EQ(&game.Open<TimeCheatContainer>("Time"), &time);
    EXPECT_EQ(time.HourOffset, 3);
    EXPECT_EQ(notified, 0) << "its Init ran once, when it was made";

    auto& app = game.Open<AppCheatContainer>("App");
    EXPECT_EQ(&app, start) << "the start page is the App page";
    EXPECT_FLOAT_EQ(app.TimeScale(), 0.1f);
}

TEST(DebugPanel, OpensWithItsKeyAndChangesPagesByTaps)
{
    DebugGame game;
    Engine& engine = game.App.Engine();
    DebugPanel* panel = nullptr;
    for (SceneObject* top : engine.Scene().TopLevel())
        if (auto* found = top->Get<DebugPanel>())
            panel = found;
    ASSERT_NE(panel, nullptr);
    game.App.Frame();
    // ItemRect is empty for an item that is not on show, so it serves both to see whether the
    // panel is open and to find where to tap.
    EXPECT_FALSE(panel->ItemRect("Time")) << "closed at start";

    engine.Input().KeyDown({DebugPanel::OpenKey});
    game.App.Frame();
    game.App.Frame();
    const auto time = panel->ItemRect("Time");
    ASSERT_TRUE(time);
    // The point is kept because it is used twice: for the tap on the open panel, and at the end to
    // show that the closed panel no longer takes a hit there.
    const Vector2 at = time->Center();
    engine.Input().PointerDown(at);
    engine.Input().PointerUp(at);
    for (int frame = 0; frame < 3; ++frame)
        game.App.Frame();
    EXPECT_NE(dynamic_cast<TimeCheatContainer*>(game.Options().ActiveContainer()), nullptr);
    EXPECT_TRUE(panel->ItemRect("HourOffset"));

    engine.Input().KeyDown({DebugPanel::OpenKey});
    game.App.Frame();
    EXPECT_FALSE(panel->HitTest(at)) << "closed, it leaves the pointer to the game";
}

TEST(DebugOptions, AreNotThereOutsideADevelopmentBuild)
{
    TestApp app;
    app.StartApplication();
    EXPECT_EQ(DebugOptions::Find(app.Engine()), nullptr);
    EXPECT_FLOAT_EQ(app.Engine().Time().TimeScale(), 1.0f);
}

TEST(AppPage, CopiesAFreshInstallationTokenOnlyWhenOneComes)
{
    DebugGame game;
    game.Open<AppCheatContainer>("App");
    auto& clipboard = game.App.Engine().Get<IClipboard>();
    // A known text goes in first, so that an early or mistaken write would show. No frame runs
    // between the action and the first check, so the answer cannot have arrived yet.
    clipboard.SetText("before");
    game.Run("CopyInstallationsId");
    EXPECT_EQ(clipboard.Text(), "before") << "the token comes later";
    game.App.RunFor(0.5);
    // A copy, since the next request overwrites the clipboard and the two tokens are compared
    // afterwards.
    const std::string first = clipboard.Text();
    EXPECT_EQ(first.size(), 32u) << first;

    game.Run("CopyInstallationsId");
    game.App.RunFor(0.5);
    EXPECT_NE(clipboard.Text(), first) << "each copy asks for a refreshed token";

    // From here the local provider fails its requests, and the new marker text tells a clipboard
    // left alone from one still holding the last token.
    LocalProviders::Of(game.App.Engine()).Set("installations", "fail");
    clipboard.SetText("kept");
    game.Run("CopyInstallationsId");
    game.App.RunFor(0.5);
    EXPECT_EQ(clipboard.Text(), "kept") << "a failed request changes nothing";
}

TEST(AdsPage, OpensTheMediationsDebuggerOverTheGameUntilItIsClosed)
{
    DebugGame game;
    game.Open<AdCheatContainer>("Ads");
    game.Run("OpenMediationDebugger_CautionNeedsRestartToClose");
    game.App.Frame();
    SceneObject* debugger = game.App.Engine().Scene().Find("MediationDebugger");
    ASSERT_NE(debugger, nullptr);
    std::vector<std::string> lines;
    for (const Text* text : debugger->GetAllInChildren<Text>(false))
        lines.push_back(text->Value());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Initialized: yes"), lines.end())
        << ::testing::PrintToString(lines);
    game.App.Tap(*debugger->Find("Panel/Close"));
    game.App.Frame();
    EXPECT_EQ(game.App.Engine().Scene().Find("MediationDebugger"), nullptr);
}

TEST(ScreenCapture, TakesEachPixelsAlphaFromWhatTheWhiteBackgroundAdded)
{
    struct Case
    {
        std::array<std::uint8_t, 4> OverBlack, OverWhite, Clear;
    };
    // Over black a pixel shows colour times alpha; over white the uncovered part of 255 is added.
    // Alpha is therefore 255 minus the difference: for the half-clear red 255 - (255 - 128) = 128,
    // and its red is 128 * 255 / 128 = 255. With nothing drawn the difference is 255 and alpha 0,
    // where the colour cannot be divided out and is expected as 0.
    const Case cases[] = {
        {{200, 40, 10, 255}, {200, 40, 10, 255}, {200, 40, 10, 255}}, // opaque: the same over both
        {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},         // nothing drawn: the backgrounds alone
        {{128, 0, 0, 255}, {255, 127, 127, 255}, {255, 0, 0, 128}},   // half-clear red
    };
    for (const Case& c : cases)
    {
        const Image black{1, 1, {c.OverBlack.begin(), c.OverBlack.end()}};
        const Image white{1, 1, {c.OverWhite.begin(), c.OverWhite.end()}};
        const Image clear = ScreenShot::CombineTransparent(black, white);
        EXPECT_EQ(clear.Rgba, (std::vector<std::uint8_t>{c.Clear.begin(), c.Clear.end()}))
            << int(c.OverBlack[0]) << " over black, " << int(c.OverWhite[0]) << " over white";
    }
    // Each buffer fits its own image, 4 bytes for one pixel and 8 for two, so it is the unequal
    // widths that must be refused.
    EXPECT_THROW(ScreenShot::CombineTransparent(Image{1, 1, std::vector<std::uint8_t>(4)},
                                                Image{2, 1, std::vector<std::uint8_t>(8)}),
                 std::invalid_argument);
}

TEST(AppPage, ChangesTheTimeScaleAndSaysSo)
{
    DebugGame game;
    auto& page = game.Open<AppCheatContainer>("App");
    std::vector<std::string> changed;
    // Added after the page is opened, so the list at the end holds one name for each of the two
    // actions and nothing from opening.
    page.AddPropertyChanged([&changed](auto&, std::string_view name) { changed.emplace_back(name); });
    game.Run("SlowTimeScale");
    EXPECT_FLOAT_EQ(page.Find("TimeScale")->GetNumber(), 0.1f);
    EXPECT_FLOAT_EQ(game.App.Engine().Time().TimeScale(), 0.1f);
    game.Run("FastTimeScale");
    EXPECT_FLOAT_EQ(game.App.Engine().Time().TimeScale(), 5.0f);
    EXPECT_EQ(changed, (std::vector<std::string>{"TimeScale", "TimeScale"}));
}

TEST(AppPage, CopiesTheDeviceDataInFiveLabelledLines)
{
    DebugGame game;
    game.Open<AppCheatContainer>("App");
    game.Run("CopyDeviceData");
    const std::string text = game.App.Engine().Get<IClipboard>().Text();
    // With a start position of 0, rfind can match only at the beginning, so this asks whether the
    // text starts with the label.
    EXPECT_EQ(text.rfind("Application Version : ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    EXPECT_NE(text.find(" \nOperating System: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nSystem Language: "), std::string::npos) << text;
}

TEST(CurrencyPage, SetsAndReadsTheLiveWalletsAndSaysSo)
{
    DebugGame game;
    // Starting the application does not yet give a restaurant; the wallets are read only once one
    // is loaded.
    ASSERT_TRUE(game.App.RunUntil([&] { return game.App.Contexts().game.hasRestaurantId(); }));
    auto& page = game.Open<CurrencyCheatContainer>("Currency");
    std::vector<std::string> changed;
    page.AddPropertyChanged([&changed](auto&, std::string_view name) { changed.emplace_back(name); });
    GameContext& live = game.App.Contexts().game;
    game.Run("GiveLotsOfMoney");
    // 1e50 is far beyond a float, which ends near 3.4e38, so the wallet has to hold a double. The
    // 250 set below through a float is held exactly, which allows an exact comparison.
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(live, CurrencyType::Cash), 1e50);
    game.Run("GiveLotsOfGems");
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(live, CurrencyType::Gems), 1e5);
    page.Find("Money")->SetNumber(250.0f);
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(live, CurrencyType::Cash), 250.0);
    EXPECT_FLOAT_EQ(page.Find("Money")->GetNumber(), 250.0f);
    game.Run("ZeroGems");
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(live, CurrencyType::Gems), 0.0);
    EXPECT_EQ(changed, (std::vector<std::string>{"Money", "Gems", "Money", "Gems"}));
}

TEST(StatsPage, ListsEveryNodeOfEveryTreeIndentedByItsLayerAndGoesWhenClosed)
{
    DebugGame game;
    ASSERT_TRUE(game.App.RunUntil([&] { return game.App.Contexts().game.hasRestaurantId(); }));
    game.App.Frame();
    // The grand opening's panel is tapped away first, so that it does not cover the view.
    for (SceneObject* top : game.App.Engine().Scene().TopLevel())
        if (auto* opening = top->GetInChildren<RestaurantOpenUiView>())
            game.App.Tap(opening->OpenButton->Object());
    game.Open<StatCheatContainer>("StatCheats");
    game.Run("OpenStatPanel");
    game.App.RunFor(0.2);
    GameContext& live = game.App.Contexts().game;
    SceneObject* panel = game.App.Contexts().ui.safeAreaParent().Value->Find("StatTypeDebugView");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    auto& view = panel->Require<StatTypeDebugView>();
    std::vector<float> indents;
    // The width of the list's window, taken two levels above the rows' parent, is the limit for
    // every row however far it is indented.
    const float window = view.Parent->Parent()->Require<RectTransform>().WorldRect().Width;
    for (const StatTypeEntryView* row : view.Parent->GetAllInChildren<StatTypeEntryView>())
    {
        indents.push_back(row->Content->Padding.Left);
        EXPECT_LE(row->Object().Require<RectTransform>().WorldRect().Width, window) << "no row wider than the list";
    }
    // One row for each stat node entity: a missing row or one listed twice changes the count. Rows
    // without indent are the roots, one per stat type.
    EXPECT_EQ(int(indents.size()), live.GetGroup(GameMatcher::StatNode()).Count());
    EXPECT_EQ(std::count(indents.begin(), indents.end(), 0.0f), int(StatTreeExtensions::StatTypes().size()))
        << "a root for every type";
    EXPECT_GT(std::count(indents.begin(), indents.end(), 140.0f), 0) << "a station's nodes";

    // The weak pointer tests false once the view is destroyed, so IsBound is asked only of a view
    // that still exists. Closing may either destroy the view or leave it unbound and hidden.
    const Weak<StatTypeDebugView> alive(&view);
    view.CloseButton->FakeClick();
    game.App.RunFor(0.2);
    SceneObject* closed = game.App.Contexts().ui.safeAreaParent().Value->Find("StatTypeDebugView");
    EXPECT_FALSE(closed && closed->ActiveInHierarchy());
    EXPECT_FALSE(alive && alive->IsBound()) << "its entity is gone";

    EXPECT_EQ(game.App.Engine().Console().ExceptionCount(), 0);
}

TEST(TimePage, MovesTheGameClockAndLetsEndDatedTimersCatchUp)
{
    DebugGame game;
    GameEntity& offer = game.App.Contexts().game.CreateEntity();
    // The offer ends three hours ahead; moving the clock by two must leave 10800 - 7200 = 3600
    // seconds on its timer.
    offer.AddEndDate(Dates::AddSeconds(DateTimeProvider::UtcNow(), 3 * 3600));
    game.App.Frame();
    const DateTime before = DateTimeProvider::UtcNow();

    game.Open<TimeCheatContainer>("Time");
    game.Set("HourOffset", 2);
    // The tolerance of 1e7 ticks is one second, for the real time that passes between the two
    // readings.
    EXPECT_NEAR(double((DateTimeProvider::UtcNow() - before).Ticks), double(2 * Hour), 1e7);
    game.App.Frame();
    ASSERT_TRUE(offer.hasTimer());
    EXPECT_NEAR(offer.timer().Value, 3600, 1.0) << "set again from the shifted clock, as after a pause";
}

// An offset in ticks to save, and the parts the page must show after a restart.
struct Stored
{
    std::int64_t Offset;
    int Days, Hours, Minutes, Seconds;
};

// What a float in the settings brings back: it keeps 24 bits, so offsets come back a little short.
TEST(TimePage, RestoresTheStoredOffsetAsItsFloatHoldsIt)
{
    // At one hour neighbouring floats lie 4096 ticks apart, and 36,000,000,000 falls midway and
    // rounds down by 2048, giving 59:59.9997952. At 365 days they lie 33,554,432 apart and about
    // 1.3 seconds are lost, hence 58. Minus two hours shrinks towards zero, and each part that is
    // not zero carries the sign.
    const Stored cases[] = {
        {Hour, 0, 0, 59, 59},
        {365 * 24 * Hour, 364, 23, 59, 58},
        {-2 * Hour, 0, -1, -59, -59},
    };
    for (const Stored& stored : cases)
    {
        SCOPED_TRACE(stored.Offset);
        DebugGame game;
        auto& page = game.Open<TimeCheatContainer>("Time");
        // Integer division and remainder truncate towards zero, so minus two hours becomes 0 days
        // and -2 hours, and 365 days become 365 and 0.
        page.DayOffset = int(stored.Offset / (24 * Hour));
        page.HourOffset = int(stored.Offset / Hour % 24);
        // The fields were written directly and not through the options, so the offset has to be
        // applied by hand before it is saved.
        page.Apply();
        game.Run("SaveToSettingsStore");
        game.Restart();

        auto& restored = game.Open<TimeCheatContainer>("Time");
        EXPECT_EQ(restored.DayOffset, stored.Days);
        EXPECT_EQ(restored.HourOffset, stored.Hours);
        EXPECT_EQ(restored.MinuteOffset, stored.Minutes);
        EXPECT_EQ(restored.SecondsOffset, stored.Seconds);
        EXPECT_EQ(restored.YearOffset, 0);
    }
}

TEST(TimePage, ClearingTheStoreKeepsTheYears)
{
    DebugGame game;
    auto& page = game.Open<TimeCheatContainer>("Time");
    game.Set("YearOffset", 1);
    game.Run("SaveToSettingsStore");
    game.Run("ClearFromSettingsStore");
    EXPECT_FALSE(game.App.Settings().HasKey(TimeCheatContainer::SettingsKey));
    EXPECT_EQ(page.YearOffset, 1);
    EXPECT_EQ(page.DayOffset, 0);
    // A year offset counts as 365 days, and it still shifts the clock after the stored key is
    // gone.
    EXPECT_EQ(page.Offset().Ticks, 365 * 24 * Hour);
}

TEST(TimePage, AnOffsetTooLongForASpanFailsAndKeepsTheClock)
{
    DebugGame game;
    game.Open<TimeCheatContainer>("Time");
    game.Set("DayOffset", 10);
    const DateTime shifted = DateTimeProvider::UtcNow();
    // Five million years are about 1.6e21 ticks, while a signed 64-bit count ends near 9.2e18. The
    // clock is read after the ten days are set, so the check below sees only what the failed
    // change did.
    EXPECT_THROW(game.Set("YearOffset", 5'000'000), std::invalid_argument);
    EXPECT_LT(double((DateTimeProvider::UtcNow() - shifted).Ticks), 1e7);
}

TEST(CheatTime, AppliesOnlyAPositiveStoredOffsetAtStart)
{
    for (const float stored : {-3600e7f, 3600e7f})
    {
        TestApp app(TestApp::ShippedAssets(), {540, 960}, true);
        app.StartApplication();
        // The value is stored after the application has started, so the system is run by hand to
        // read it. Only the sign differs between the two cases.
        app.Settings().SetFloat(TimeCheatContainer::SettingsKey, stored);
        const DateTime before = DateTimeProvider::UtcNow();
        CheatTimeInitSystem(app.Contexts()).Initialize();
        const double moved = double((DateTimeProvider::UtcNow() - before).Ticks);
        // 1e5 ticks are 10 milliseconds, which covers the 2048 ticks the float loses and the time
        // spent between the readings. The same loss gives the logged 00:59:59.9997952.
        EXPECT_NEAR(moved, stored > 0 ? double(Hour) : 0.0, 1e5) << stored;
        EXPECT_EQ(app.Engine().Console().Contains("YOU CHANGED YOUR TIME 00:59:59.9997952"), stored > 0);
    }
}

TEST(SpanText, WritesSpansAsThePlatformDoes)
{
    EXPECT_EQ(DebugPages::SpanText(TimeSpan{Hour}), "01:00:00");
    // 26 hours become one day, a dot and 02; the single extra tick is the seventh decimal. The
    // first case shows that days and decimals are left out when zero, and the sign stands once in
    // front.
    EXPECT_EQ(DebugPages::SpanText(TimeSpan{-(26 * Hour + 5 * TimeSpan::TicksPerSecond + 1)}), "-1.02:00:05.0000001");
}

} // namespace
} // namespace brindle
