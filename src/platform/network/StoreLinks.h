#pragma once

#include "engine/io/Links.h"

#include <string>

namespace brindle
{

// Opens links like the inner opener, except that a store address ("market://details?id=...") opens the game's own
// page, which is a setting of the build, since a desktop has no store to hand it to.
class StoreLinks final : public ILinks
{
public:
    StoreLinks(ILinks& inner, std::string storePage) : _inner(inner), _storePage(std::move(storePage)) {}

    bool Open(std::string_view url) override;

private:
    ILinks& _inner;
    std::string _storePage;
};

} // namespace brindle
