#pragma once

#include "framework/debug/CheatContainer.h"

#include <string_view>

namespace brindle
{

// The shop's page of the debug panel.
class ShopCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr std::string_view KCategoryName = "Shop";

    explicit ShopCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return KCategoryName; }

    // Sells the permanent multiplier again: forgets its purchase and takes its bonus away at once.
    void ResetPermanentBoost();
};

} // namespace brindle
