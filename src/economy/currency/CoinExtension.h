#pragma once

#include "model/ComponentTypes.h"

#include <string>

namespace brindle
{

class GameContext;

// How FormatMultiplier writes a bonus.
enum class MultiplierFormatType : int
{
    XMultiplier = 0,
    Percentage = 1,
    PositivePercentage = 2,
    Cash = 4,
    Gems = 5,
    NoMultiplier = 6,
};

// The icons that texts can show inline, by their index in the text sprite sheet.
namespace InlineSprites
{
inline constexpr int NormalCoin = 0;
inline constexpr int EventCoin = 1;
inline constexpr int Gem = 2;
inline constexpr int SkillPoint = 3;
inline constexpr int SmallChest = 4;
inline constexpr int BigChest = 5;
inline constexpr int AdWatch = 6;
inline constexpr int AdTicket = 7;

// The tag that the text renderer replaces with the icon.
std::string Inline(int id);
// The coin (the event coin while an event restaurant is played), the gem or the skill point.
std::string GetCashInlineSprite(CurrencyType type);
// 0 the small chest, 1 the big one.
std::string GetChestInlineSprite(int chestType);
} // namespace InlineSprites

// The wallets and how amounts are written.
namespace CoinExtension
{
// Balances, incomes and rewards: rounded down, so never more than is owned.
std::string FormatValue(double value, bool withIcon, CurrencyType type);
// Prices: rounded up, so never less than is asked.
std::string FormatCost(double value, bool withIcon, CurrencyType type);
std::string FormatCash(const std::string& currencyString, bool withIcon, CurrencyType type);
// Three significant digits and the suffix of the power of a thousand (12.3K, 4.56aa), each rounded by round.
std::string Format(double number, int (*round)(double));
int RoundDown(double value);
int RoundUp(double value);
// Rounded to this many decimals, halves away from zero.
double RoundDigits(double value, int digits);
std::string FormatMultiplier(double value, int digits);
std::string FormatMultiplier(double value, MultiplierFormatType type, int digits);
// The caption of a button that plays an ad, or spends a ticket when the player has one.
std::string FormatRewardedTitle(const std::string& value, bool hasTicket);
std::string FormatAdTickets(int value);

// The wallets: each throws when there is no wallet of that currency, as there is no cash outside a restaurant.
double GetCurrencyAmount(GameContext& context, CurrencyType type);
void ReplaceCurrencyAmount(GameContext& context, CurrencyType type, double value);
// Adds to the wallet and returns it; gems received are reported with their source.
GameEntity& AddCurrencyAmount(GameContext& context, CurrencyType type, double value, const std::string& sourceName);
// Sets the balance that the caller worked out; gems spent are reported with their sink first.
void SpendCurrencyAmount(GameContext& context, CurrencyType type, double newAmount, double spentAmount,
                         const std::string& sinkName);
} // namespace CoinExtension

} // namespace brindle
