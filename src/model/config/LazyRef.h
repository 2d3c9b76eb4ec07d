#pragma once

#include <string>

namespace brindle
{

// A reference from one authored asset to another, by the other's name, loaded when first used. NamedBy says which
// asset and key named it, for the error when it is missing.
template <class T>
struct LazyRef
{
    std::string Name;
    std::string NamedBy;

    bool operator==(const LazyRef& other) const { return Name == other.Name; }
};

} // namespace brindle
