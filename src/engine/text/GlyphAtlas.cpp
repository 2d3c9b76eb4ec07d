/*
 * Packs glyph coverage into texture pages, row by row on shelves. Add tries the pages in order,
 * taking a shelf of fitting height or opening one below the last, and starts a new page when none
 * has room. Shelf list i describes page i, so both vectors grow together, and space once given out
 * is not reclaimed.
 */
#include "engine/text/GlyphAtlas.h"

#include <optional>
#include <stdexcept>

namespace brindle
{

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, const std::uint8_t* alpha, int alphaPitch)
{
    const int w = width + Padding * 2;
    const int h = height + Padding * 2;
    if (w > PageSize || h > PageSize)
        throw std::invalid_argument("A glyph is larger than a page of the glyph atlas");

    const auto place = [&](int pageIndex) -> std::optional<Slot> {
        auto& shelves = _shelves[pageIndex];
        // Counting the border, a picture 20 high goes on a shelf 24 high (80 >= 72) but not on one
        // 28 high (80 < 84).
        for (auto& shelf : shelves)
        {
            // A shelf takes pictures up to its height, and wastes little on much shorter ones.
            if (h <= shelf.Height && h * 4 >= shelf.Height * 3 && shelf.X + w <= PageSize)
            {
                const Slot slot{pageIndex, shelf.X + Padding, shelf.Y + Padding};
                shelf.X += w;
                return slot;
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().Y + shelves.back().Height;
        if (top + h > PageSize)
            return std::nullopt;
        shelves.push_back({top, h, w});
        return Slot{pageIndex, Padding, top + Padding};
    };

    std::optional<Slot> slot;
    for (int i = 0; i < int(_pages.size()) && !slot; ++i)
        slot = place(i);
    if (!slot)
    {
        auto page = std::make_shared<Texture>(PageSize, PageSize, TextureFormat::Alpha8);
        // A block of full coverage in the first corner, which plain shapes sample to join the text's draw calls.
        constexpr int solid = 4;
        const std::vector<std::uint8_t> full(solid * solid, 255);
        page->WriteRegion(Padding, Padding, solid, solid, full.data());
        const float middle = (float(Padding) + 0.5f * float(solid)) / float(PageSize);
        page->SolidPoint = Vector2{middle, middle};
        _pages.push_back(std::move(page));
        // The solid block takes the start of the first shelf, 6 by 6 with its border, so no glyph
        // overwrites it.
        _shelves.push_back({{0, solid + Padding * 2, solid + Padding * 2}});
        slot = place(int(_pages.size()) - 1);
    }

    // The source rows may lie further apart than width, so they are packed tightly before the
    // upload.
    std::vector<std::uint8_t> rows(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(alpha + std::size_t(y) * std::size_t(alphaPitch), width,
                    &rows[std::size_t(y) * std::size_t(width)]);
    _pages[std::size_t(slot->Page)]->WriteRegion(slot->X, slot->Y, width, height, rows.data());
    return *slot;
}

} // namespace brindle
