/*
 * Adds a cheat to the debug panel that undoes the purchase of the permanent multiplier, both in
 * the savegame and on the live entities.
 */
#include "liveops/shop/ShopCheatContainer.h"

#include "generated/Contexts.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/ShopSavegame.h"

#include <vector>

namespace brindle
{

ShopCheatContainer::ShopCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Action("ResetPermanentBoost", 10, [this] { ResetPermanentBoost(); });
}

void ShopCheatContainer::ResetPermanentBoost()
{
    GameContext& game = gameContext();
    if (game.hasGameSavegame() && game.gameSavegame().Value->ShopSavegame)
        game.gameSavegame().Value->ShopSavegame->PermanentMultiplierBought = false;
    // Gathered first, so that the flags are changed after the walk over the group has ended. This
    // runs even without a savegame.
    std::vector<GameEntity*> sources;
    for (GameEntity& source : game.GetGroup(GameMatcher::PermanentMultiplier()))
        sources.push_back(&source);
    // No longer a bonus from this frame on, and gone at its end.
    for (GameEntity* source : sources)
    {
        source->isApply(false);
        source->isDestroyed(true);
    }
}

} // namespace brindle
