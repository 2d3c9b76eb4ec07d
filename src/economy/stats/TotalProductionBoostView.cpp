/*
 * Keeps a top-bar label in step with the restaurant's total sale multiplier by listening to that
 * stat's node. Setup finds the node, holds on to it and sends the current total through the same
 * handler that later changes use. OnDestroyed undoes the listening.
 */
#include "economy/stats/TotalProductionBoostView.h"

#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"

#include <stdexcept>

namespace brindle
{

void TotalProductionBoostView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    GameEntity* node =
        StatTreeExtensions::GetStatNode(contexts.game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
    // The stat trees are built on entering a restaurant, before its top bar is made.
    if (!node)
        throw std::runtime_error("The restaurant's sale multiplier has no stat node for the top bar to show");
    _productionBoostEntity = ecs::Retained<GameEntity>(*node);
    node->AddTotalMultiplierListener(Weak<ITotalMultiplierListener>(this));
    // Called once by hand, so the label is right without waiting for the total to change.
    OnTotalMultiplier(*node, StatTreeExtensions::GetTotalMultiplier(contexts.game, StatType::SaleMultiplier,
                                                                    StatLayerType::Restaurant, 0));
}

void TotalProductionBoostView::OnDestroyed(GameEntity& entity)
{
    EntityChildView::OnDestroyed(entity);
    // The node may already be gone, disabled or without listeners, so each is checked before
    // removing this one.
    if (GameEntity* node = _productionBoostEntity.Get();
        node && node->IsEnabled() && node->hasTotalMultiplierListener())
        node->RemoveTotalMultiplierListener(*this);
    _productionBoostEntity.Reset();
}

void TotalProductionBoostView::OnTotalMultiplier(GameEntity&, double value)
{
    // A total of exactly 1.0 counts as no bonus; while hidden, the label keeps its old text.
    const bool shown = value > 1.0;
    ProductionBoostText->Object().SetActive(shown);
    if (SceneObject* badge = Badge.Get())
        badge->SetActive(shown);
    if (shown)
        ProductionBoostText->SetText(CoinExtension::FormatMultiplier(value, MultiplierFormatType::XMultiplier, 2));
}

} // namespace brindle
