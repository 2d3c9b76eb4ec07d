/*
 * Puts the cash and gem wallets on a debug page as editable numbers and one-press actions. The
 * constructor registers the entries, and each goes through the Money and Gems accessors, which use
 * the live wallet when there is one and a remembered number otherwise. Both setters end by
 * announcing their property.
 */
#include "economy/currency/CurrencyCheatContainer.h"

#include "economy/currency/CoinExtension.h"
#include "generated/Contexts.h"

namespace brindle
{

namespace
{

// Between restaurants there is no cash wallet to read or set.
bool HasWallet(GameContext& game, CurrencyType currency)
{
    return ContextsExtensions::GetEntityWithCurrency(game, currency) != nullptr;
}

} // namespace

CurrencyCheatContainer::CurrencyCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    // The entry works in floats while the wallet holds doubles, so an amount set here keeps about
    // seven digits: 16777217 becomes 16777216.
    Number(
        "Money", 0, [this] { return float(Money()); }, [this](float value) { Money(value); }, 0.0f);
    Number(
        "Gems", 1, [this] { return float(Gems()); }, [this](float value) { Gems(value); }, 0.0f);
    Action("GiveLotsOfMoney", 2, [this] { Money(1e50); });
    Action("ZeroMoney", 3, [this] { Money(0.0); });
    Action("GiveLotsOfGems", 4, [this] { Gems(1e5); });
    Action("ZeroGems", 5, [this] { Gems(0.0); });
}

double CurrencyCheatContainer::Money() const
{
    GameContext& game = gameContext();
    // The check comes first because GetCurrencyAmount throws without a wallet; _cash then gives
    // the last amount set here, or 0.
    return HasWallet(game, CurrencyType::Cash) ? CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash) : _cash;
}

void CurrencyCheatContainer::Money(double value)
{
    _cash = value;
    if (HasWallet(gameContext(), CurrencyType::Cash))
        CoinExtension::ReplaceCurrencyAmount(gameContext(), CurrencyType::Cash, value);
    OnPropertyChanged("Money");
}

double CurrencyCheatContainer::Gems() const
{
    GameContext& game = gameContext();
    return HasWallet(game, CurrencyType::Gems) ? CoinExtension::GetCurrencyAmount(game, CurrencyType::Gems) : _gems;
}

void CurrencyCheatContainer::Gems(double value)
{
    _gems = value;
    if (HasWallet(gameContext(), CurrencyType::Gems))
        CoinExtension::ReplaceCurrencyAmount(gameContext(), CurrencyType::Gems, value);
    OnPropertyChanged("Gems");
}

} // namespace brindle
