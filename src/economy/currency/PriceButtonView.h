#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "generated/GameListeners.h"

#include <string>

namespace brindle
{

class GameEntity;
class Text;
class ViewButton;

// The price on the buy button of a priced entity: its cost rounded up, in white on the go colour while the wallet
// covers it and in red on grey while it does not, and the top-level caption on grey once the entity is at its last
// level. The button takes taps only while the entity is affordable, and a tap asks to buy it.
class PriceButtonView final : public Behaviour,
                              public IPriceListener,
                              public IAffordableListener,
                              public IAffordableRemovedListener,
                              public IGameMaxListener
{
public:
    Weak<Text> PriceLabel;
    Weak<ViewButton> BuyButton;
    std::string MaxCaption = "Max level";
    // Written before the price ("Buy "), for a button that stands alone.
    std::string Prefix;

    // Binds the button to the entity, after any handler that the panel gave the button itself.
    void Setup(GameEntity& entity);
    // Lets go of the entity; the button keeps the panel's own handlers.
    void Cleanup();

    void OnPrice(GameEntity& entity, double value) override;
    void OnAffordable(GameEntity& entity) override;
    void OnAffordableRemoved(GameEntity& entity) override;
    void OnMax(GameEntity& entity) override;

private:
    GameEntity* Bound() const;
    void Update();

    ecs::Retained<GameEntity> _entity;
    int _click = -1;
};

} // namespace brindle
