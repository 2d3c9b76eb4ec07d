#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;
class GameContext;
class GameEntity;
struct OfferConfig;

// Puts every authored offer on its in-app product with its rewards, and gives running timed offers their bubbles.
class OfferFeature final : public ecs::Feature
{
public:
    explicit OfferFeature(Contexts& contexts);
};

// A normal offer is sold once per player.
class NormalOfferFeature final : public ecs::Feature
{
public:
    explicit NormalOfferFeature(Contexts& contexts);
};

// The product that doubles every sale for good.
class PermanentMultiplierOfferFeature final : public ecs::Feature
{
public:
    explicit PermanentMultiplierOfferFeature(Contexts& contexts);
};

// The daily offer: once per local day, on sale until local midnight, from the chain's third restaurant on.
class DailyOfferFeature final : public ecs::Feature
{
public:
    explicit DailyOfferFeature(Contexts& contexts);
};

// The event offers: on sale while an event runs, each bought once per event.
class EventOfferFeature final : public ecs::Feature
{
public:
    explicit EventOfferFeature(Contexts& contexts);
};

namespace OfferExtensions
{
// The one record that sells this product; throws when there is none or more than one.
const OfferConfig& GetOfferConfig(GameContext& context, int iapId);
} // namespace OfferExtensions

namespace DailyOfferExtensions
{
// Puts each daily offer on sale until local midnight when it was not bought today and the player has come far
// enough, and hides it otherwise.
void UpdateDailyOffers(GameContext& context);
} // namespace DailyOfferExtensions

} // namespace brindle
