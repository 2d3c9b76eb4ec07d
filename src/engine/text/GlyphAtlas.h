#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brindle
{

// Pages of glyph coverage, one byte a pixel, drawn as white with that alpha.
class GlyphAtlas
{
public:
    static constexpr int PageSize = 1024;

    struct Slot
    {
        int Page = 0;
        int X = 0;
        int Y = 0;
    };

    // Finds room for a picture of w x h pixels (with a clear border around it) and copies its alpha there.
    // Returns where it went; pictures larger than a page are refused with an exception.
    Slot Add(int width, int height, const std::uint8_t* alpha, int alphaPitch);

    int PageCount() const { return int(_pages.size()); }
    const std::shared_ptr<Texture>& Page(int index) const { return _pages.at(std::size_t(index)); }

private:
    struct Shelf
    {
        int Y = 0;
        int Height = 0;
        int X = 0;
    };

    static constexpr int Padding = 1;

    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<std::vector<Shelf>> _shelves;
};

} // namespace brindle
