/*
 * Reads content through one file store and caches pictures and sounds by path. A request looks in
 * the cache first; on a miss Require reads the file, turning a failure into an error that says who
 * named it, and the loaded object is stored and shared with the caller. UnloadUnused drops the
 * entries that only the cache still holds.
 */
#include "model/GameAssets.h"

#include "engine/audio/Audio.h"
#include "engine/io/FileStore.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

GameAssets::GameAssets(std::unique_ptr<IFileStore> files) : _files(std::move(files))
{
    if (!_files)
        throw std::invalid_argument("GameAssets needs a file store");
}

GameAssets::~GameAssets() = default;

std::optional<std::string> GameAssets::Read(std::string_view path) const
{
    return _files->Read(path);
}

bool GameAssets::Exists(std::string_view path) const
{
    return _files->Exists(path);
}

std::string GameAssets::Require(std::string_view path, std::string_view namedBy) const
{
    std::optional<std::string> contents;
    try
    {
        contents = _files->Read(path);
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{} names {}, which cannot be read: {}", namedBy, path, error.what()));
    }
    if (!contents)
        throw std::runtime_error(fmt::format("{} names {}, which is missing", namedBy, path));
    return std::move(*contents);
}

std::shared_ptr<Sprite> GameAssets::Sprite(const AssetRef<brindle::Sprite>& asset)
{
    if (auto found = _sprites.find(asset.Path); found != _sprites.end())
        return found->second;
    // Read even when the picture is then loaded from disk by path, so that a missing file gives
    // the error naming who asked for it.
    const std::string contents = Require(asset.Path, asset.NamedBy.empty() ? "The game" : asset.NamedBy);
    std::shared_ptr<brindle::Sprite> sprite;
    // SVG is built from the text just read; other formats need a real path, which only a
    // DirectoryFileStore provides.
    if (asset.Path.ends_with(".svg"))
        sprite = Sprite::FromSvg(contents, asset.Path);
    else if (auto* folder = dynamic_cast<DirectoryFileStore*>(_files.get()))
        sprite = Sprite::Load((folder->Root() / asset.Path).string());
    else
        throw std::runtime_error(fmt::format("{}: only SVG pictures can be read from memory", asset.Path));
    _sprites.emplace(asset.Path, sprite);
    return sprite;
}

std::shared_ptr<Sprite> GameAssets::Sprite(std::string_view path)
{
    return Sprite(AssetRef<brindle::Sprite>{std::string(path), {}});
}

std::shared_ptr<AudioClip> GameAssets::Clip(Engine& engine, const AssetRef<AudioClip>& asset)
{
    // A clip whose sound data was let go (music that has stopped) is read again when it is wanted again.
    auto found = _clips.find(asset.Path);
    if (found != _clips.end() && found->second->IsLoaded())
        return found->second;
    const std::string contents = Require(asset.Path, asset.NamedBy.empty() ? "The game" : asset.NamedBy);
    auto clip = engine.Get<Audio>().LoadClip(asset.Path, contents);
    // An unloaded clip may still sit under this path, and emplace would keep it instead of the new
    // one.
    _clips.insert_or_assign(asset.Path, clip);
    return clip;
}

void GameAssets::UnloadUnused()
{
    // A count of 1 is the map's own pointer; a picture also held elsewhere has at least 2 and
    // stays.
    std::erase_if(_sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(_clips, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace brindle
