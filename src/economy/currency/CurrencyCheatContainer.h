#pragma once

#include "framework/debug/CheatContainer.h"

#include <string_view>

namespace brindle
{

// The debug panel's page of the wallets: the live cash and gems, to read and to set.
class CurrencyCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr std::string_view KCategoryName = "Currency";

    explicit CurrencyCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return KCategoryName; }

    double Money() const;
    void Money(double value);
    double Gems() const;
    void Gems(double value);

private:
    double _cash = 0.0;
    double _gems = 0.0;
};

} // namespace brindle
