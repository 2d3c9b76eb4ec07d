/*
 * Binds a buy button and its price label to one entity. Setup subscribes to the entity's price,
 * affordability and maximum, and each of these events redraws everything through Update. A click
 * only marks the entity with TryBuy; the payment is made by BuySystem.
 */
#include "economy/currency/PriceButtonView.h"

#include "economy/currency/CoinExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/GameEntity.h"

namespace brindle
{

void PriceButtonView::Setup(GameEntity& entity)
{
    // Drops the previous binding first, so a button given a new entity no longer reacts to the old
    // one.
    Cleanup();
    _entity = ecs::Retained<GameEntity>(entity);
    entity.AddPriceListener(Weak<IPriceListener>(this));
    entity.AddAffordableListener(Weak<IAffordableListener>(this));
    entity.AddAffordableRemovedListener(Weak<IAffordableRemovedListener>(this));
    entity.AddGameMaxListener(Weak<IGameMaxListener>(this));
    if (ViewButton* button = BuyButton.Get())
        _click = button->AddClickListener([this] {
            // The state is read again at the click, since the entity may have changed or gone
            // since the last redraw.
            if (GameEntity* wanted = Bound(); wanted && wanted->isAffordable() && !wanted->isMax())
                wanted->isTryBuy(true);
        });
    Update();
}

void PriceButtonView::Cleanup()
{
    if (GameEntity* entity = Bound())
    {
        // A listener component may already be gone from the entity, so each is checked before
        // removal.
        if (entity->hasPriceListener())
            entity->RemovePriceListener(*this);
        if (entity->hasAffordableListener())
            entity->RemoveAffordableListener(*this);
        if (entity->hasAffordableRemovedListener())
            entity->RemoveAffordableRemovedListener(*this);
        if (entity->hasGameMaxListener())
            entity->RemoveGameMaxListener(*this);
    }
    // A negative _click means that no click listener is registered.
    if (ViewButton* button = BuyButton.Get(); button && _click >= 0)
        button->RemoveClickListener(_click);
    _click = -1;
    _entity.Reset();
}

// The entity is retained, so the pointer can outlast its life in the game; a disabled entity
// counts as none.
GameEntity* PriceButtonView::Bound() const
{
    GameEntity* entity = _entity.Get();
    return entity && entity->IsEnabled() ? entity : nullptr;
}

void PriceButtonView::Update()
{
    const GameEntity* entity = Bound();
    Text* label = PriceLabel.Get();
    ViewButton* button = BuyButton.Get();
    if (!entity || !label || !button)
        return;
    const bool max = entity->isMax();
    const bool affordable = !max && entity->isAffordable();
    // The maximum wins over any price: the caption is white but the button is disabled. An entity
    // that has neither a maximum nor a price with its currency keeps the text it had.
    if (max)
        label->SetText(MaxCaption);
    else if (entity->hasPrice() && entity->hasCurrencyType())
        label->SetText(Prefix + CoinExtension::FormatCost(entity->price().Value, true, entity->currencyType().Value));
    // An unaffordable price gets the warning colour as well as a disabled button.
    kit::SetTextColour(*label, affordable || max ? kit::Palette::White : kit::Palette::Warning);
    button->SetInteractable(affordable);
    kit::SetButtonColour(button->Object(), affordable ? kit::FaceColor(kit::Tone::Go) : kit::Palette::Disabled);
}

void PriceButtonView::OnPrice(GameEntity&, double)
{
    Update();
}

void PriceButtonView::OnAffordable(GameEntity&)
{
    Update();
}

void PriceButtonView::OnAffordableRemoved(GameEntity&)
{
    Update();
}

void PriceButtonView::OnMax(GameEntity&)
{
    Update();
}

} // namespace brindle
