#pragma once

#include <filesystem>
#include <memory>

namespace brindle
{

class Engine;
class IFileStore;
class SceneObject;

// Starts the game on an engine that already has its host's services (files, settings, links, sound): adds the
// game's content and the local providers that are not there yet, registers the game's templates and places the root
// object, whose first frame is the engine's next. The desktop program, the headless driver and tests all start here.
SceneObject& StartGame(Engine& engine, std::unique_ptr<IFileStore> assets);
// The same, with the content read from a folder.
SceneObject& StartGame(Engine& engine, const std::filesystem::path& assetFolder);

} // namespace brindle
