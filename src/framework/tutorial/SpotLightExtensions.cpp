/*
 * Finds the spotlight by its flag, or creates it with a radius, a parent and its view asset. Later
 * calls return the same entity as it stands, with whatever radius it has by then. Without a safe
 * area it gets no Parent.
 */
#include "framework/tutorial/SpotLightExtensions.h"

#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"

namespace brindle
{

GameEntity& SpotLightExtensions::GetSpotlight(GameContext& game, UiContext& ui)
{
    if (GameEntity* spotlight = game.spotLightEntity())
        return *spotlight;
    GameEntity& spotlight = game.CreateEntity();
    spotlight.isSpotLight(true);
    spotlight.AddRadius(200.0f);
    // Above the safe area, so that the dimming reaches the screen's edges.
    if (ui.hasSafeAreaParent())
        if (SceneObject* safeArea = ui.safeAreaParent().Value.Get())
            spotlight.AddParent(safeArea->Parent() ? Weak<SceneObject>(safeArea->Parent()) : ui.safeAreaParent().Value);
    spotlight.AddAsset("SpotLightView");
    return spotlight;
}

} // namespace brindle
