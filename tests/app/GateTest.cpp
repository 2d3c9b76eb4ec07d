#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

constexpr const char* LateIap = "[APP_INIT_TIMEOUT] IAP not initialized in Time";
constexpr const char* LateAd = "[APP_INIT_TIMEOUT] Ad not initialized in Time";

struct GateCase
{
    bool Iap;
    bool Ad;
    std::vector<std::string> Errors;
};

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
        app.StartApplication();
        AppContext& state = app.Contexts().app;
        const int errorsBefore = app.Engine().Console().ErrorCount();
        state.isIapFeatureInitialized(test.Iap);
        state.isAdFeatureInitialized(test.Ad);
        app.Frame();
        EXPECT_EQ(state.isAppSystemsInitialized(), test.Iap && test.Ad);
        app.RunFor(1.8);
        EXPECT_EQ(state.gameBarrier().Value->Count(), test.Iap && test.Ad ? 1 : 0);
        app.RunFor(0.3);
        EXPECT_TRUE(state.isAppSystemsInitialized());
        EXPECT_EQ(state.gameBarrier().Value->Count(), 1) << "the game's features are built once";

        std::vector<std::string> errors;
        for (const auto& line : app.Engine().Console().Recent())
            if (line.Level == LogLevel::Error)
                errors.push_back(line.Text);
        EXPECT_EQ(app.Engine().Console().ErrorCount() - errorsBefore, int(test.Errors.size()));
        EXPECT_EQ(errors, test.Errors) << test.Iap << test.Ad;
    }
}

} // namespace
} // namespace brindle
