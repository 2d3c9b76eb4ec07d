#pragma once

#include "engine/Engine.h"
#include "model/AssetRef.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

class AudioClip;
class IFileStore;
class Sprite;

// The game's content: the files under assets/, by relative path ("config/ShopConfig.json", "ui/logo.svg").
// Installed on the engine before the game starts; pictures and sounds are loaded once and kept.
class GameAssets final : public IEngineService
{
public:
    explicit GameAssets(std::unique_ptr<IFileStore> files);
    ~GameAssets() override;

    static GameAssets& Of(Engine& engine) { return engine.Get<GameAssets>(); }

    // The whole file, or nothing when there is none. A path that leaves the folder throws std::invalid_argument.
    std::optional<std::string> Read(std::string_view path) const;
    bool Exists(std::string_view path) const;
    // The files directly inside a folder, sorted, with their paths.
    std::vector<std::string> List(std::string_view folder) const;

    // A missing or unreadable file throws std::runtime_error naming who named it and the path.
    std::shared_ptr<brindle::Sprite> Sprite(const AssetRef<brindle::Sprite>& asset);
    std::shared_ptr<brindle::Sprite> Sprite(std::string_view path);
    // Needs the engine's Audio service, which loads clips.
    std::shared_ptr<AudioClip> Clip(Engine& engine, const AssetRef<AudioClip>& asset);
    int LoadedCount() const { return int(_sprites.size() + _clips.size()); }

    // Lets go of the pictures and sounds that nothing uses any more; the game's state is not touched.
    void UnloadUnused();

private:
    std::string Require(std::string_view path, std::string_view namedBy) const;

    std::unique_ptr<IFileStore> _files;
    std::map<std::string, std::shared_ptr<brindle::Sprite>, std::less<>> _sprites;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
};

} // namespace brindle
