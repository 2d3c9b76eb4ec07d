/*
 * Loads authored assets on demand and caches them by name. A request is answered from _loaded if
 * possible; otherwise the reader registered for the type parses the file's text and the result is
 * stored. A type's reader must therefore be set before its first load from a file.
 */
#include "model/config/ConfigAssets.h"

#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <fmt/format.h>

namespace brindle
{

ConfigAssets& ConfigAssets::Of(const Contexts& contexts)
{
    return EngineOf(contexts).Get<ConfigAssets>();
}

ConfigAssets& ConfigAssets::Shared()
{
    return Of(Contexts::sharedInstance());
}

bool ConfigAssets::Unload(const std::string& name)
{
    auto found = _loaded.find(name);
    if (found == _loaded.end())
        return true;
    if (found->second.Kept)
        return false;
    // A shared pointer from Load keeps the asset alive beyond this, but a reference from Get does
    // not.
    _loaded.erase(found);
    return true;
}

std::shared_ptr<const void> ConfigAssets::Load(std::type_index type, const std::string& name,
                                               const std::string& namedBy)
{
    const std::string who = namedBy.empty() ? "The game" : namedBy;
    if (auto found = _loaded.find(name); found != _loaded.end())
    {
        // The typed Load casts the untyped pointer back without a check, so a mismatch must be
        // caught here.
        if (found->second.Type != type)
            throw std::runtime_error(fmt::format("{} names {} as another kind of asset than it is", who, name));
        return found->second.Asset;
    }
    if (name.empty())
        throw std::runtime_error(fmt::format("{} names no asset", who));
    auto reader = _readers.find(type);
    if (reader == _readers.end())
        throw std::runtime_error(fmt::format("{} names {}, a kind of asset that nothing reads", who, name));
    // A name without an extension is a JSON file; others, such as floor plans, name their own.
    const std::string leaf = name.substr(name.find_last_of('/') + 1);
    // Only a dot in the last part counts: EquipmentItems/Hat_Chef has none there and reads
    // EquipmentItems/Hat_Chef.json.
    const std::string path = leaf.find('.') == std::string::npos ? name + ".json" : name;
    std::optional<std::string> text = _files(path);
    if (!text)
        throw std::runtime_error(fmt::format("{} names {}, which is missing", who, path));
    std::shared_ptr<const void> asset = reader->second(*text, path);
    // Stored only after the reader returns, so a reader that throws leaves no entry and the next
    // request tries again.
    _loaded.insert_or_assign(name, Entry{asset, type, false});
    return asset;
}

} // namespace brindle
