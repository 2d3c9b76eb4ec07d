/*
 * Checks how named local providers are told which outcome to give. A provider joins with the words
 * it can answer, the first being its normal one, and may pass a listener that hears later changes.
 * Set() holds from then on and may also come before Join().
 */
#include "platform/LocalProviders.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct LocalProvidersTest : ::testing::Test
{
    Engine Game{EngineOptions{.EchoConsole = false}};
    // Providers is bound from Game, so Game has to be declared first.
    LocalProviders& Providers = LocalProviders::Of(Game);
};

TEST_F(LocalProvidersTest, AProviderAnswersAsToldFromNowOn)
{
    std::vector<std::string> heard;
    Providers.Join("store", {"succeed", "fail", "cancel"},
                   [&heard](std::string_view outcome) { heard.emplace_back(outcome); });
    EXPECT_EQ(&LocalProviders::Of(Game), &Providers);
    EXPECT_EQ(Providers.Outcome("store"), "succeed");

    Providers.Set("store", "fail");
    // Setting the same word again is not a change, so the listener hears fail once. Joining did
    // not call it either.
    Providers.Set("store", "fail");
    EXPECT_EQ(Providers.Outcome("store"), "fail");
    EXPECT_EQ(heard, std::vector<std::string>{"fail"});

    // An outcome it does not know changes nothing.
    EXPECT_THROW(Providers.Set("store", "refund"), std::invalid_argument);
    EXPECT_EQ(Providers.Outcome("store"), "fail");
    // Joining a taken name with a different list of words is refused; the network test below shows
    // that the same list is accepted.
    EXPECT_THROW(Providers.Join("store", {"succeed"}), std::logic_error);
    EXPECT_EQ(Providers.Names(), std::vector<std::string>{"store"});

    Providers.Leave("store");
    // After leaving, the name answers with empty results instead of throwing.
    EXPECT_EQ(Providers.Outcome("store"), "");
    EXPECT_TRUE(Providers.Outcomes("store").empty());
}

TEST_F(LocalProvidersTest, AnOutcomeSetBeforeTheProviderJoinsIsTakenWhenItJoins)
{
    Providers.Set("ads", "fail");
    // No words are known for store yet, so this is accepted now and judged only when the provider
    // joins.
    Providers.Set("store", "explode");
    Providers.Join("ads", {"show", "fail"});
    EXPECT_EQ(Providers.Outcome("ads"), "fail");

    // One it cannot give is said in the console, and the provider answers as it normally does.
    Providers.Join("store", {"succeed", "fail"});
    EXPECT_EQ(Providers.Outcome("store"), "succeed");
    // Only explode is reported; the early fail for ads was valid and taken without a message.
    EXPECT_EQ(Game.Console().ErrorCount(), 1);
    EXPECT_TRUE(Game.Console().Contains("explode"));
}

TEST_F(LocalProvidersTest, TwoPartsOfOneProviderJoinUnderItsNameAndBothHearEachChange)
{
    Providers.Set("network", "offline");
    std::vector<std::string> machine, probe;
    Providers.Join("network", {"online", "offline"}, [&machine](std::string_view word) { machine.emplace_back(word); });
    Providers.Join("network", {"online", "offline"}, [&probe](std::string_view word) { probe.emplace_back(word); });
    EXPECT_EQ(Providers.Outcome("network"), "offline") << "the second part changes nothing by joining";

    Providers.Set("network", "online");
    // Each listener has just the one entry: the offline set before joining is not replayed, and
    // the second part did not replace the first.
    EXPECT_EQ(machine, std::vector<std::string>{"online"});
    EXPECT_EQ(probe, std::vector<std::string>{"online"});
    EXPECT_EQ(Providers.Names(), std::vector<std::string>{"network"});
}

} // namespace
} // namespace brindle
