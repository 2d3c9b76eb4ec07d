/*
 * Pins the texts that the interface shows for amounts, prices, multipliers and rewards. Balances
 * and prices go through the same suffixes but round in opposite directions, so a wallet never
 * looks fuller, nor a price lower, than it is in these cases. The last test needs live contexts,
 * because the icon for cash depends on the game mode.
 */
#include "economy/currency/CoinExtension.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brindle
{
namespace
{

using namespace CoinExtension;

struct Amount
{
    double Value;
    const char* Balance;
    const char* Price;
};

TEST(Formatting, BalancesRoundDownAndPricesRoundUpAfterTheSuffixIsChosen)
{
    // Three digits are kept: 12345 is 12.345K, shown as 12.3K or 12.4K. The suffix is settled
    // before rounding, so 999999 as a price becomes 1000K and not 1M. For -5.5, down means -6 and
    // up means -5, towards the lower and the higher number rather than towards zero.
    const Amount cases[] = {
        {0, "0", "0"},
        {0.5, "0", "1"},
        {7, "7", "7"},
        {999.9, "999", "1000"},
        {1000, "1K", "1K"},
        {1234, "1.23K", "1.24K"},
        {1500, "1.5K", "1.5K"},
        {12345, "12.3K", "12.4K"},
        {999999, "999K", "1000K"},
        {2.5e9, "2.5B", "2.5B"},
        {4.2e12, "4.2T", "4.2T"},
        {2e15, "2aa", "2aa"},
        {3.21e92, "321az", "321az"},
        {1e93, "1ba", "1ba"},
        {9.99e107, "999be", "999be"},
        {-5.5, "-6", "-5"},
    };
    for (const Amount& amount : cases)
    {
        EXPECT_EQ(FormatValue(amount.Value, false, CurrencyType::Cash), amount.Balance) << amount.Value;
        EXPECT_EQ(FormatCost(amount.Value, false, CurrencyType::Cash), amount.Price) << amount.Value;
    }
}

TEST(Formatting, AmountsPastTheSuffixesOrNotFiniteGetAPlainText)
{
    // The last suffix, "be", stands for 1e105 and reaches to just below 1e108. Beyond it an
    // exponent is written, with the same rounding: 1.234 becomes 1.23 or 1.24.
    EXPECT_EQ(FormatValue(1.234e108, false, CurrencyType::Cash), "1.23e108");
    EXPECT_EQ(FormatCost(1.234e110, false, CurrencyType::Cash), "1.24e110");
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::infinity(), false, CurrencyType::Cash), "---");
    EXPECT_EQ(FormatCost(std::nan(""), false, CurrencyType::Gems), "---");
}

TEST(Formatting, MultipliersAsFactorsAndPercentages)
{
    EXPECT_EQ(FormatMultiplier(1.25, MultiplierFormatType::XMultiplier, 2), "x1.25");
    // Percentage shows the distance from 1 without its sign, so 1.25 gives 25% and 0.8 gives 20%;
    // PositivePercentage shows the whole factor.
    EXPECT_EQ(FormatMultiplier(1.25, MultiplierFormatType::Percentage, 0), "25%");
    EXPECT_EQ(FormatMultiplier(1.25, MultiplierFormatType::PositivePercentage, 0), "125%");
    EXPECT_EQ(FormatMultiplier(0.8, MultiplierFormatType::Percentage, 0), "20%");
    EXPECT_EQ(FormatMultiplier(2.0, MultiplierFormatType::NoMultiplier, 2), "2");
    EXPECT_EQ(FormatMultiplier(1.5, 1), "1.5");
    // Halves round away from zero on both sides.
    EXPECT_EQ(RoundDigits(2.5, 0), 3);
    EXPECT_EQ(RoundDigits(-2.5, 0), -3);
    EXPECT_EQ(RoundDigits(1.005, 1), 1.0);
    EXPECT_THROW(FormatMultiplier(1, MultiplierFormatType(3), 0), std::out_of_range);
}

TEST(Formatting, CashShowsTheEventCoinOnlyInAnEvent)
{
    testing::FreshContexts contexts;
    EXPECT_EQ(FormatValue(1500, true, CurrencyType::Cash), "<sprite=0>1.5K");
    // FormatValue is given no context, so the mode reaches it through the shared contexts that
    // FreshContexts provides.
    contexts->game.SetGameMode(GameMode::Event);
    EXPECT_EQ(FormatValue(1500, true, CurrencyType::Cash), "<sprite=1>1.5K");
    EXPECT_EQ(FormatMultiplier(12, MultiplierFormatType::Gems, 0), "<sprite=2>12");
    EXPECT_EQ(FormatCost(3, true, CurrencyType::SkillPoint), "<sprite=3>3");
    EXPECT_EQ(FormatRewardedTitle("Free", true), "<sprite=7>Free");
    EXPECT_EQ(FormatRewardedTitle("Free", false), "<sprite=6>Free");
    EXPECT_EQ(FormatAdTickets(12), "<sprite=7>12");
    EXPECT_EQ(InlineSprites::GetChestInlineSprite(1), "<sprite=5>");
    EXPECT_THROW(InlineSprites::GetChestInlineSprite(2), std::out_of_range);
    EXPECT_THROW(InlineSprites::GetCashInlineSprite(CurrencyType(7)), std::out_of_range);
}

} // namespace
} // namespace brindle
