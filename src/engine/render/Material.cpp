/*
 * Looks up named values in one map per type and reports a name that was never set as absent, so
 * that a caller can fall back to another source.
 */
#include "engine/render/Material.h"

namespace brindle
{
namespace
{

// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Map>
auto Find(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type>
{
    auto found = map.find(name);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

} // namespace

std::optional<Color> PropertyBlock::GetColor(std::string_view name) const
{
    return Find(_colors, name);
}

std::optional<float> PropertyBlock::GetFloat(std::string_view name) const
{
    return Find(_floats, name);
}

std::optional<int> PropertyBlock::GetInt(std::string_view name) const
{
    return Find(_ints, name);
}

const std::shared_ptr<Texture>& PropertyBlock::GetTexture(std::string_view name) const
{
    // Gives the returned reference a null pointer to bind to that outlives the call.
    static const std::shared_ptr<Texture> none;
    auto found = _textures.find(name);
    return found == _textures.end() ? none : found->second;
}

void PropertyBlock::Clear()
{
    _colors.clear();
    _floats.clear();
    _ints.clear();
    _textures.clear();
}

} // namespace brindle
