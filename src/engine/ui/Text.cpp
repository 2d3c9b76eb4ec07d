/*
 * Turns marked-up text into laid-out glyphs and inline sprites, and those into textured quads for
 * drawing. Setters store their value and mark the graphic dirty; those whose value bears on
 * measuring also raise _changes, which tells GetLayoutSizes that its cached sizes are out of date.
 * BuildParts does the full layout and leaves it in _layout, where the link queries look up what
 * lies under a screen point. Measuring for the layout pass runs separately and leaves _layout
 * alone.
 */
#include "engine/ui/Text.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace brindle
{

void Text::OnCreated()
{
    Graphic::OnCreated();
    // Texts take no pointer hits unless asked, so that a label never shields the button under it.
    SetRaycastTarget(false);
    // BuildParts overwrites the style's tint with BuildTint(), so the style's colour has to be
    // handed to the graphic here and in SetStyle.
    SetTint(_style.Tint);
}

brindle::Font& Text::Face()
{
    if (!_font)
        _font = &UiSystem::Of(Engine()).TextFont();
    return *_font;
}

void Text::SetText(std::string markup)
{
    if (markup == _markup)
        return;
    _markup = std::move(markup);
    // With rich text off the whole string becomes a single run, so any tags in it show as typed.
    if (_richText)
        _rich = ParseRichText(_markup);
    else
        _rich = RichText{{TextRun{_markup}}, {}};
    ++_changes;
    SetDirty();
}

void Text::SetRichText(bool rich)
{
    if (rich == _richText)
        return;
    _richText = rich;
    std::string markup = std::move(_markup);
    // Emptied so that SetText does not take the same string for no change and return early; it
    // then parses it again under the new mode.
    _markup.clear();
    SetText(std::move(markup));
}

void Text::SetStyle(const TextStyle& style)
{
    _style = style;
    SetTint(style.Tint);
    ++_changes;
    SetDirty();
}

void Text::SetSize(float size)
{
    _style.Size = size;
    _style.AutoSize = false;
    ++_changes;
    SetDirty();
}

void Text::SetAutoSize(float min, float max)
{
    _style.AutoSize = true;
    _style.MinSize = min;
    _style.MaxSize = max;
    ++_changes;
    SetDirty();
}

void Text::SetAlign(TextAlign horizontal, TextVerticalAlign vertical)
{
    _style.Align = horizontal;
    _style.VerticalAlign = vertical;
    ++_changes;
    SetDirty();
}

void Text::SetWrap(bool wrap)
{
    _style.Wrap = wrap;
    ++_changes;
    SetDirty();
}

void Text::SetOverflow(TextOverflow overflow)
{
    _style.Overflow = overflow;
    ++_changes;
    SetDirty();
}

// Leaves _changes alone: measuring takes no outline, so cached sizes stay valid and only the quads
// are rebuilt. The shadow works the same way.
void Text::SetOutline(const Color& colour, float width)
{
    _outline = colour;
    _outlineWidth = std::max(0.0f, width);
    SetDirty();
}

void Text::SetShadow(const Color& colour, Vector2 offset)
{
    _shadow = colour;
    _shadowOffset = offset;
    SetDirty();
}

void Text::SetSprites(std::shared_ptr<SpriteSheet> sprites)
{
    _sprites = std::move(sprites);
    ++_changes;
    SetDirty();
}

SpriteAspects Text::Aspects() const
{
    if (!_sprites)
        return {};
    // The lambda holds its own share of the sheet, so it stays usable if SetSprites replaces the
    // sheet meanwhile. A missing sprite or one of zero height counts as square; one of 64 by 32
    // gives 2.
    return [sheet = _sprites](int index) {
        if (index < 0 || index >= int(sheet->Sprites.size()) || !sheet->Sprites[std::size_t(index)])
            return 1.0f;
        const Vector2 size = sheet->Sprites[std::size_t(index)]->Size();
        return size.y > 0 ? size.x / size.y : 1.0f;
    };
}

const TextLayout& Text::Layout()
{
    Parts(Rect().PixelsPerUnit());
    return _layout;
}

int Text::LinkAt(Vector2 screenPoint)
{
    const TextLayout& layout = Layout();
    return layout.LinkAt(Rect().WorldToLocal(screenPoint));
}

std::string Text::LinkIdAt(Vector2 screenPoint)
{
    // LinkAt comes first because it goes through Layout(); the index it returns belongs to the
    // _layout read on the next line.
    const int index = LinkAt(screenPoint);
    return index < 0 ? std::string() : _layout.Links[std::size_t(index)].Id;
}

bool Text::IsStale() const
{
    // A text that has not yet needed its font has nothing built from it, so it is not stale.
    return _font && _fontGeneration != _font->Generation();
}

LayoutSizes Text::GetLayoutSizes(float width)
{
    const float scale = Rect().PixelsPerUnit();
    const auto sizes = [](Vector2 natural, Vector2 wrapped) {
        // The preferred width stays the unwrapped one while the height follows the wrapping: text
        // of 300 by 20 that wraps to 180 by 40 reports 300 by 40.
        return LayoutSizes{{0.0f, wrapped.y}, {natural.x, wrapped.y}, {0.0f, 0.0f}};
    };
    if (_natural.Scale != scale || _natural.Changes != _changes)
    {
        const Vector2 natural = MeasureText(Face(), _rich, _style, 0.0f, scale, Aspects());
        _natural = {0.0f, scale, _changes, sizes(natural, natural)};
    }
    const float naturalWidth = _natural.Sizes.Preferred.x;
    // No width given, wrapping off, or room enough for the unwrapped text: the natural sizes hold
    // and no second measurement is made.
    if (!(width > 0.0f && _style.Wrap && width < naturalWidth))
        return _natural.Sizes;
    // Only the last width is remembered, so asking for two widths in turn measures each time.
    if (_wrapped.Width != width || _wrapped.Scale != scale || _wrapped.Changes != _changes)
    {
        const Vector2 wrapped = MeasureText(Face(), _rich, _style, width, scale, Aspects());
        _wrapped = {width, scale, _changes, sizes(_natural.Sizes.Preferred, wrapped)};
    }
    return _wrapped.Sizes;
}

void Text::BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit)
{
    TextStyle style = _style;
    style.Tint = BuildTint();
    // Noted before the layout, so that if laying out raises the generation itself, IsStale reports
    // it.
    _fontGeneration = Face().Generation();
    _layout = LayoutText(Face(), _rich, style, area, pixelsPerUnit, Aspects());

    const GlyphAtlas& atlas = Face().Atlas();
    // Copies of the glyphs drawn in one colour, each moved by one of these offsets: the shadow, then the rim, then the
    // glyphs themselves, so that every glyph lies over every rim. Offsets are whole pixels, to keep the copies sharp.
    const float pixel = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 1.0f;
    // A null colour keeps each glyph's own.
    const auto copies = [&](const Color* colour, std::span<const Vector2> offsets) {
        // The search for a part with the same atlas page starts here, not at the beginning.
        // Joining a part of an earlier pass would put glyphs among the rims they must cover.
        const std::size_t first = parts.size();
        for (const auto& glyph : _layout.Glyphs)
        {
            const auto& page = atlas.Page(glyph.Page);
            auto part = std::find_if(parts.begin() + std::ptrdiff_t(first), parts.end(),
                                     [&](const UiPart& p) { return p.Texture == page; });
            if (part == parts.end())
                part = parts.insert(parts.end(), UiPart{page, {}});
            for (const Vector2& offset : offsets)
                part->Mesh.AddQuad(
                    {glyph.Area.X + offset.x, glyph.Area.Y + offset.y, glyph.Area.Width, glyph.Area.Height}, glyph.Uv,
                    colour ? *colour : glyph.Tint);
        }
    };
    if (_shadowOffset != Vector2(0.0f) && _shadow.A > 0.0f)
    {
        // Rounded in pixels, then turned back into units: at 2 pixels per unit an offset of 1.3 is
        // 2.6 pixels, becomes 3, and ends as 1.5 units.
        const Vector2 shadow = glm::round(_shadowOffset * pixelsPerUnit) * pixel;
        copies(&_shadow, std::span(&shadow, 1));
    }
    if (_outlineWidth > 0.0f && _outline.A > 0.0f)
    {
        // Eight directions round a circle leave no gap wider than a third of a pixel up to a rim of four pixels.
        const float radius = std::max(1.0f, std::round(_outlineWidth * pixelsPerUnit));
        // A width of 1.5 at 2 pixels per unit gives a radius of 3 and 8 copies; a width of 3 gives
        // 6 and 16 copies.
        const int steps = radius > 4.0f ? 16 : 8;
        std::vector<Vector2> ring;
        for (int i = 0; i < steps; ++i)
        {
            const float angle = float(i) * 2.0f * std::numbers::pi_v<float> / float(steps);
            ring.push_back(glm::round(Vector2{std::cos(angle), std::sin(angle)} * radius) * pixel);
        }
        copies(&_outline, ring);
    }
    const Vector2 none(0.0f);
    copies(nullptr, std::span(&none, 1));
    for (const auto& sprite : _layout.Sprites)
    {
        // A sprite the sheet lacks is not drawn, but the layout has still kept a square place for
        // it.
        if (!_sprites || sprite.Index >= int(_sprites->Sprites.size()) || !_sprites->Sprites[std::size_t(sprite.Index)])
            continue;
        Sprite& picture = *_sprites->Sprites[std::size_t(sprite.Index)];
        // Asked for at its size in screen pixels, so that a vector sprite is rasterised to suit.
        // Each sprite gets a part of its own, after the glyphs.
        UiPart part{picture.TextureFor(sprite.Area.Size() * pixelsPerUnit), {}};
        part.Mesh.AddQuad(sprite.Area, {0.0f, 0.0f, 1.0f, 1.0f}, sprite.Tint);
        parts.push_back(std::move(part));
    }
}

} // namespace brindle
