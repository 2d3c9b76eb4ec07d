#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class AppContext;
class Contexts;

// The wallets, the buy protocol and sales. Its constructor puts the payment of sales, buying and the removal of
// one-time prices into the before-game barrier, and affordability and the sale multiplier into the after-game one.
class CurrencyFeature final : public ecs::Feature
{
public:
    explicit CurrencyFeature(Contexts& contexts);
};

// What customers have paid since the game was launched, in every currency together.
double SalesPaidSinceLaunch(AppContext& app);

} // namespace brindle
