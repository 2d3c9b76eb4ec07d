#pragma once

#include <string>

namespace brindle
{

class Contexts;
class GameEntity;

// The shorthand for a legacy panel on the main canvas.
namespace EntityViewCreationService
{
// Asks for the asset's view under the safe area's container; the view is made later in the frame. Returns the entity,
// to which the caller usually adds Open or CleanupOnExit.
GameEntity& CreateMainCanvasViewOld(Contexts& contexts, GameEntity& entity, const std::string& asset);
// The same on a new Game entity.
GameEntity& CreateMainCanvasViewOld(Contexts& contexts, const std::string& asset);
} // namespace EntityViewCreationService

} // namespace brindle
