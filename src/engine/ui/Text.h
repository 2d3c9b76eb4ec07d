#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <memory>
#include <string>
#include <vector>

namespace brindle
{

class Font;
class Sprite;

// The pictures that <sprite=N> shows, by N.
struct SpriteSheet
{
    std::vector<std::shared_ptr<Sprite>> Sprites;
};

// Rich text in its rectangle: sharp at any scale, wrapped, aligned and auto-sized as its style says.
// The graphic's tint is the colour of text outside <color> tags.
class Text : public Graphic, public ILayoutElement
{
public:
    const std::string& Value() const { return _markup; }
    void SetText(std::string markup);
    // The text without its tags.
    std::string PlainText() const { return _rich.Plain(); }
    // Off, tags are shown as typed (what a player enters in a text field).
    bool IsRichText() const { return _richText; }
    void SetRichText(bool rich);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetSize(float size);
    // Shrinks to fit between these sizes, never below min.
    void SetAutoSize(float min, float max);
    void SetAlign(TextAlign horizontal, TextVerticalAlign vertical = TextVerticalAlign::Middle);
    void SetWrap(bool wrap);
    void SetOverflow(TextOverflow overflow);

    // A rim round every glyph, Width reference units thick and at least a pixel, for text over a busy picture (the
    // world). Inline sprites get none: they carry their own. A width of 0 takes it away.
    void SetOutline(const Color& colour, float width);
    // A copy of the glyphs under them, moved by this many reference units (x right, y up).
    void SetShadow(const Color& colour, Vector2 offset);

    const std::shared_ptr<SpriteSheet>& Sprites() const { return _sprites; }
    void SetSprites(std::shared_ptr<SpriteSheet> sprites);

    // As it is set now, in the rectangle's local units.
    const TextLayout& Layout();
    // The link under a screen point: its index in Layout().Links, or -1; and its id, or empty.
    int LinkAt(Vector2 screenPoint);
    std::string LinkIdAt(Vector2 screenPoint);

    LayoutSizes GetLayoutSizes(float width) override;
    bool SnapsToPixels() const override { return true; }

protected:
    bool IsStale() const override;
    void OnCreated() override;
    void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) override;

private:
    SpriteAspects Aspects() const;
    brindle::Font& Face();

    std::string _markup;
    RichText _rich;
    TextStyle _style;
    std::shared_ptr<SpriteSheet> _sprites;
    TextLayout _layout;
    brindle::Font* _font = nullptr;
    int _fontGeneration = -1;
    bool _richText = true;
    Color _outline;
    float _outlineWidth = 0.0f;
    Color _shadow;
    Vector2 _shadowOffset{0.0f};
    // The last measurements, kept while nothing they depend on has changed: a layout asks for the natural size and
    // then for the size at the width it gives, every frame, so each has its own.
    struct Measured
    {
        float Width = -1.0f;
        float Scale = 0.0f;
        int Changes = -1;
        LayoutSizes Sizes;
    };
    Measured _natural;
    Measured _wrapped;
    int _changes = 0;
};

} // namespace brindle
