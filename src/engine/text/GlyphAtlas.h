#pragma once

#include <cstdint>
#include <vector>

namespace brindle
{

// Pages of white glyph pictures with their coverage in alpha, RGBA8, rows from the top.
// The drawing side uploads a page again whenever its Version moves.
class GlyphAtlas
{
public:
    static constexpr int PageSize = 1024;

    struct Page
    {
        std::vector<std::uint8_t> Pixels = std::vector<std::uint8_t>(PageSize * PageSize * 4, 0);
        int Version = 0;
    };

    struct Slot
    {
        int Page = 0;
        int X = 0;
        int Y = 0;
    };

    // Finds room for a picture of w x h pixels (with a clear border around it) and copies its alpha there.
    // Returns where it went; pictures larger than a page are refused with an exception.
    Slot Add(int width, int height, const std::uint8_t* alpha, int alphaPitch);

    const std::vector<Page>& Pages() const { return _pages; }

private:
    struct Shelf
    {
        int Y = 0;
        int Height = 0;
        int X = 0;
    };

    static constexpr int Padding = 1;

    std::vector<Page> _pages;
    std::vector<std::vector<Shelf>> _shelves;
};

} // namespace brindle
