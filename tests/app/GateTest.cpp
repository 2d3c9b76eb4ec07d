/*
 * Checks the gate that holds back the game's features until the shop and ad services are ready, or
 * until a time limit has passed. The tests make a service answer or stay silent, run the
 * application for a set time and read the initialized flag, the number of systems on the game
 * barrier and the errors in the console.
 */
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/services/IAdService.h"
#include "platform/LocalProviders.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

constexpr const char* LateIap = "[APP_INIT_TIMEOUT] IAP not initialized in Time";
constexpr const char* LateAd = "[APP_INIT_TIMEOUT] Ad not initialized in Time";

// An ad service that never reports itself ready, as the debug options may swap in.
class SilentAdService final : public IAdService
{
public:
    // Every method is empty. Initialize drops the callbacks it is given, so no readiness is ever
    // reported and the gate has to run into its time limit.
    void LoadNextRewardedAd() override {}
    void Initialize(ReadyChanged, ReadyChanged, ReadyChanged, ReadyChanged, const IServiceConfig&) override {}
    void WatchRewardedAd(const std::string&, std::function<void(RewardedResult)>) override {}
    void WatchInterstitialAd(std::function<void(bool)>) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void Dispose() override {}
};

// Errors lists the exact messages expected, in order: the IAP one comes before the ad one when
// both services are late.
struct GateCase
{
    bool StoreAnswers;
    bool AdsReady;
    std::vector<std::string> Errors;
};

// With both services ready the gate is open by 1.8 seconds and logs nothing. With either one late
// it is still shut then, and has opened by 2.1 seconds with one error for each late service.
TEST(Gate, OpensWhenBothServicesAreReadyOrAfterTwoSecondsNamingTheLateOnes)
{
    const GateCase cases[] = {
        {true, true, {}},
        {false, true, {LateIap}},
        {true, false, {LateAd}},
        {false, false, {LateIap, LateAd}},
    };
    for (const GateCase& test : cases)
    {
        TestApp app;
        // A silent store never finishes its start; the local mediation is always ready.
        LocalProviders::Of(app.Engine()).Set("store", test.StoreAnswers ? "ok" : "silent");
        app.StartApplication();
        AppContext& state = app.Contexts().app;
        // Swapped in after the start but before any time is run, so the gate never sees an ad
        // service that is ready.
        if (!test.AdsReady)
            app.Contexts().service.ReplaceAdService(std::make_shared<SilentAdService>());
        // Errors logged during the start are taken off, so the difference counts only what the
        // gate adds.
        const int errorsBefore = app.Engine().Console().ErrorCount();
        app.RunFor(1.8);
        EXPECT_EQ(state.isAppSystemsInitialized(), test.StoreAnswers && test.AdsReady);
        EXPECT_EQ(state.gameBarrier().Value->Count(), test.StoreAnswers && test.AdsReady ? 1 : 0);
        // 1.8 and 0.3 make 2.1 seconds, so the two checks stand on either side of the two-second
        // limit.
        app.RunFor(0.3);
        EXPECT_TRUE(state.isAppSystemsInitialized());
        EXPECT_EQ(state.gameBarrier().Value->Count(), 1) << "the game's features are built once";

        std::vector<std::string> errors;
        for (const auto& line : app.Engine().Console().Recent())
            if (line.Level == LogLevel::Error)
                errors.push_back(line.Text);
        EXPECT_EQ(app.Engine().Console().ErrorCount() - errorsBefore, int(test.Errors.size()));
        EXPECT_EQ(errors, test.Errors) << test.StoreAnswers << test.AdsReady;
    }
}

// Stops at the first moment both flags are up, which is why the gate must still be shut there. One
// more frame opens it, well before the time limit and without an error.
TEST(Gate, OpensInTheFrameAfterBothLocalServicesAnswer)
{
    TestApp app;
    app.StartApplication();
    AppContext& state = app.Contexts().app;
    ASSERT_TRUE(app.RunUntil([&] { return state.isIapFeatureInitialized() && state.isAdFeatureInitialized(); }, 1.0));
    // The services stand after the gate in the list: it sees their flags in the next frame.
    EXPECT_FALSE(state.isAppSystemsInitialized());
    app.Frame();
    EXPECT_TRUE(state.isAppSystemsInitialized());
    EXPECT_EQ(state.gameBarrier().Value->Count(), 1);
    EXPECT_EQ(app.Engine().Console().ErrorCount(), 0);
}

} // namespace
} // namespace brindle
