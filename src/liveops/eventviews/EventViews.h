#pragma once

namespace brindle
{

class Contexts;
class Engine;
class GameEntity;
namespace ecs
{
class Feature;
}

// The event's own screens that the lifecycle makes: the overlay that flies the player into the event restaurant and
// back, and the block that ends play there when the time is up.
namespace EventViews
{
// The overlays of the three events and the time-up block, by load name.
void RegisterTemplates(Engine& engine);
// Starts the overlay of a switch asked for with ChangeGameMode, after every game feature of the frame.
void AddOverlaySetup(ecs::Feature& afterGame, Contexts& contexts);
// Opens the event panel with its badge popup when a Bronze or Silver badge is won, once the tier's banner is over.
void AddBadgePopupSystems(ecs::Feature& feature, Contexts& contexts);
// The entity of the time-up block, with its view when the templates are registered.
GameEntity& CreateTimeUpBlock(Contexts& contexts);
} // namespace EventViews

} // namespace brindle
