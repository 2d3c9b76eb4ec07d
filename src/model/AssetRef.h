#pragma once

#include <string>

namespace brindle
{

// A file under assets/ that a configuration names (a picture, a sound, a model), loaded when first used. NamedBy
// says which configuration and key named it, for the error when the file is missing.
template <class T>
struct AssetRef
{
    std::string Path;
    std::string NamedBy;

    bool operator==(const AssetRef& other) const { return Path == other.Path; }
};

} // namespace brindle
