/*
 * Turns amounts into short texts with inline icons, and reads and changes the currency wallets.
 * FormatValue and FormatCost share Format and differ only in the rounding function they pass. The
 * wallet functions all go through Wallet, which throws when the currency has no entity. Adding or
 * spending gems is also reported to the tracker, when there is one, while ReplaceCurrencyAmount
 * changes the amount silently. Icons for cash and the tracker come from the shared Contexts
 * instance, not from the context passed in.
 */
#include "economy/currency/CoinExtension.h"

#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"
#include "model/services/ITracker.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace brindle
{

namespace
{

// Entry i stands for 1000^(i + 1); amounts from 10^108 on are past the table.
const std::array<std::string, 35>& Suffixes()
{
    // Built once, on first use. After K, M, B and T, entries 4 to 29 are aa to az and entries 30
    // to 34 are ba to be, so the last one stands for 10^105.
    static const std::array<std::string, 35> suffixes = [] {
        std::array<std::string, 35> table;
        table[0] = "K";
        table[1] = "M";
        table[2] = "B";
        table[3] = "T";
        for (int i = 0; i < 26; ++i)
            table[4 + i] = std::string("a") + char('a' + i);
        for (int i = 0; i < 5; ++i)
            table[30 + i] = std::string("b") + char('a' + i);
        return table;
    }();
    return suffixes;
}

// The shortest text that reads back as the same number, with an exponent written 1E+16.
std::string General(double value)
{
    std::string text = fmt::format("{}", value);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

// Whole numbers beyond an int's range stop at its ends instead of wrapping.
int Saturate(double value)
{
    // NaN is caught first because it fails both range tests below and would reach the cast, which
    // is undefined for it. The range tests do the same for values an int cannot hold.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

// Whole gems for the analytics events, halves to even.
int WholeGems(double value)
{
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return Saturate(std::nearbyint(value));
}

GameEntity& Wallet(GameContext& context, CurrencyType type)
{
    GameEntity* wallet = ContextsExtensions::GetEntityWithCurrency(context, type);
    if (!wallet)
        throw std::runtime_error(fmt::format("No wallet for currency {}", int(type)));
    return *wallet;
}

// Null when no tracking service is set; callers then skip the report and still change the wallet.
ITracker* Tracker()
{
    auto& service = Contexts::sharedInstance().service;
    return service.hasTrackingService() ? service.trackingService().Value.get() : nullptr;
}

} // namespace

std::string InlineSprites::Inline(int id)
{
    return fmt::format("<sprite={}>", id);
}

// Cash has one icon in an event and another elsewhere, so the text depends on the mode at the
// moment it is made. A value outside the enum's cases throws.
std::string InlineSprites::GetCashInlineSprite(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::Cash:
        return Inline(GameModeContextExtensions::IsGameMode(Contexts::sharedInstance().game, GameMode::Event)
                          ? EventCoin
                          : NormalCoin);
    case CurrencyType::Gems: return Inline(Gem);
    case CurrencyType::SkillPoint: return Inline(SkillPoint);
    }
    throw std::out_of_range("type");
}

std::string InlineSprites::GetChestInlineSprite(int chestType)
{
    switch (chestType)
    {
    case 0: return Inline(SmallChest);
    case 1: return Inline(BigChest);
    }
    throw std::out_of_range("chestType");
}

// Rounds down so that a balance does not look larger than it is, where FormatCost rounds up so
// that a price does not look too low: 1239 reads 1.23K as a value and 1.24K as a cost.
std::string CoinExtension::FormatValue(double value, bool withIcon, CurrencyType type)
{
    return FormatCash(Format(value, RoundDown), withIcon, type);
}

std::string CoinExtension::FormatCost(double value, bool withIcon, CurrencyType type)
{
    return FormatCash(Format(value, RoundUp), withIcon, type);
}

std::string CoinExtension::FormatCash(const std::string& currencyString, bool withIcon, CurrencyType type)
{
    return withIcon ? InlineSprites::GetCashInlineSprite(type) + currencyString : currencyString;
}

std::string CoinExtension::Format(double number, int (*round)(double))
{
    if (!std::isfinite(number))
        return "---";
    // Zero and negative amounts have no usable logarithm: they are written whole, like everything below 1000.
    const double logarithm = number > 0 ? std::log10(number) : 0.0;
    // The power of ten of the leading digit. Amounts between 0 and 1 have a negative logarithm and
    // also take the whole-number path below.
    const int b = int(std::trunc(logarithm));
    if (b < 3)
        return fmt::format("{}", round(number));
    // Counts the groups of three digits, which picks the suffix: 45678 has b = 4 and k = 1, hence
    // K. From b = 108 on, k is 36 and exceeds the table.
    const int k = b / 3;
    if (k > int(Suffixes().size()))
    {
        // Past the suffixes: three digits and the power of ten, rounded the same way.
        const double mantissa = double(round(number / std::pow(10.0, b - 2))) / 100.0;
        // For 1.234 * 10^120 the division leaves 123.4, which rounds down to 123 and reads
        // 1.23e120.
        return General(mantissa) + "e" + std::to_string(b);
    }
    // Rounding comes after the suffix is chosen, so a cost can read 1000K where 1M would be shorter.
    const int d = 2 - b % 3;
    // Keeps three digits in all by moving them in front of the point before rounding. For 45678, d
    // is 1 and scaled is 456.78, which gives 45.6K rounded down and 45.7K rounded up. Scaled stays
    // around 1000 at most, well inside the int that round returns.
    const double scaled = (number / std::pow(10.0, 3 * k)) * std::pow(10.0, d);
    const double shown = double(round(scaled)) / std::pow(10.0, d);
    return General(shown) + Suffixes()[k - 1];
}

// Floor goes towards minus infinity, so -1.5 becomes -2, not -1.
int CoinExtension::RoundDown(double value)
{
    return Saturate(std::floor(value));
}

int CoinExtension::RoundUp(double value)
{
    return Saturate(std::ceil(value));
}

double CoinExtension::RoundDigits(double value, int digits)
{
    const double power = std::pow(10.0, digits);
    double whole = 0;
    // The fraction carries the sign of the value, so halves move away from zero: with no digits
    // 2.5 becomes 3 and -2.5 becomes -3.
    const double fraction = std::modf(value * power, &whole);
    if (std::abs(fraction) >= 0.5)
        whole += fraction > 0 ? 1 : -1;
    return whole / power;
}

std::string CoinExtension::FormatMultiplier(double value, int digits)
{
    return General(RoundDigits(value, digits));
}

// Percentage shows the distance from 1 without its sign, so 1.25 and 0.75 both read 25%; the
// surrounding text has to say which way it goes. PositivePercentage takes the value itself, so
// 0.25 reads 25%. Cash and Gems ignore digits and use the short amount format.
std::string CoinExtension::FormatMultiplier(double value, MultiplierFormatType type, int digits)
{
    switch (type)
    {
    case MultiplierFormatType::XMultiplier: return "x" + FormatMultiplier(value, digits);
    case MultiplierFormatType::Percentage: return FormatMultiplier(std::abs((value - 1) * 100), digits) + "%";
    case MultiplierFormatType::PositivePercentage: return FormatMultiplier(value * 100, digits) + "%";
    case MultiplierFormatType::Cash: return FormatValue(value, true, CurrencyType::Cash);
    case MultiplierFormatType::Gems: return FormatValue(value, true, CurrencyType::Gems);
    case MultiplierFormatType::NoMultiplier: return FormatMultiplier(value, digits);
    }
    throw std::out_of_range("type");
}

std::string CoinExtension::FormatRewardedTitle(const std::string& value, bool hasTicket)
{
    return InlineSprites::Inline(hasTicket ? InlineSprites::AdTicket : InlineSprites::AdWatch) + value;
}

std::string CoinExtension::FormatAdTickets(int value)
{
    return InlineSprites::Inline(InlineSprites::AdTicket) + std::to_string(value);
}

double CoinExtension::GetCurrencyAmount(GameContext& context, CurrencyType type)
{
    return Wallet(context, type).amount().Value;
}

void CoinExtension::ReplaceCurrencyAmount(GameContext& context, CurrencyType type, double value)
{
    Wallet(context, type).ReplaceAmount(value);
}

GameEntity& CoinExtension::AddCurrencyAmount(GameContext& context, CurrencyType type, double value,
                                             const std::string& sourceName)
{
    GameEntity& wallet = Wallet(context, type);
    wallet.ReplaceAmount(wallet.amount().Value + value);
    // Only gems are reported. The event carries a whole number while the wallet keeps the exact
    // sum: adding 2.5 gems reports 2.
    if (type == CurrencyType::Gems)
        if (ITracker* tracker = Tracker())
            tracker->TrackCurrencyReceived("Gems", WholeGems(value), sourceName);
    return wallet;
}

// The caller works out both numbers and must keep them consistent: newAmount is written to the
// wallet as it is, and spentAmount goes only into the gem event. The wallet is looked up first, so
// a missing one throws before anything is reported.
void CoinExtension::SpendCurrencyAmount(GameContext& context, CurrencyType type, double newAmount, double spentAmount,
                                        const std::string& sinkName)
{
    GameEntity& wallet = Wallet(context, type);
    if (type == CurrencyType::Gems)
        if (ITracker* tracker = Tracker())
            tracker->TrackCurrencySpent("Gems", WholeGems(spentAmount), sinkName);
    wallet.ReplaceAmount(newAmount);
}

} // namespace brindle
