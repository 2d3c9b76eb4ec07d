#pragma once

#include <string>

namespace brindle
{

class Contexts;
class GameEntity;
class SceneObject;

// The shorthand for a panel on the main canvas.
namespace EntityViewCreationService
{
// Asks for the asset's view under the safe area's container; the view is made later in the frame. Returns the entity,
// to which the caller usually adds Open or CleanupOnExit.
GameEntity& CreateMainCanvasViewOld(Contexts& contexts, GameEntity& entity, const std::string& asset);
// The same on a new Game entity.
GameEntity& CreateMainCanvasViewOld(Contexts& contexts, const std::string& asset);
// A panel of the live restaurant that is a GameEntityView: its view made now under the safe area's container, filling
// it. Returns the view, or null when there is no main canvas yet or the engine lacks the template (as in a run
// without views).
SceneObject* AddMainCanvasView(Contexts& contexts, GameEntity& entity, const std::string& templateName);
} // namespace EntityViewCreationService

} // namespace brindle
