/*
 * Holds the look of sprite and raw texture graphics and turns it into triangles when Graphic asks
 * for parts. The setters store a value and mark the graphic dirty, so several changes before the
 * next draw cost one rebuild. Image leaves the geometry to BuildImageMesh; RawImage adds a single
 * quad itself.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace brindle
{

void Image::SetSprite(std::shared_ptr<brindle::Sprite> sprite)
{
    _sprite = std::move(sprite);
    SetDirty();
}

void Image::SetType(ImageType type)
{
    _shape.Type = type;
    SetDirty();
}

void Image::SetCornerRadius(float radius)
{
    _shape.CornerRadius = radius;
    SetDirty();
}

void Image::SetRounded(float radius)
{
    _shape.Type = ImageType::Rounded;
    _shape.CornerRadius = radius;
    SetDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    _shape.PreserveAspect = preserve;
    SetDirty();
}

void Image::SetFillCenter(bool fill)
{
    _shape.FillCenter = fill;
    SetDirty();
}

void Image::SetFill(FillMethod method, int origin, bool clockwise)
{
    _shape.Fill = method;
    _shape.FillOrigin = origin;
    _shape.Clockwise = clockwise;
    SetDirty();
}

void Image::SetFillAmount(float amount)
{
    // Clamped before the comparison, so a value pushed on past 1 counts as unchanged and causes no
    // rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _shape.FillAmount)
        return;
    _shape.FillAmount = amount;
    SetDirty();
}

// A 200 by 100 sprite at 0.5 units per pixel makes the rectangle 100 by 50; without a sprite the
// size stays.
void Image::SetNativeSize()
{
    if (_sprite)
        Rect().SetSize(_sprite->Size() * _sprite->UnitsPerPixel);
}

void Image::BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit)
{
    UiPart part;
    Vector2 pictureSize(0.0f);
    brindle::Rect uv = WhiteUv;
    // A copy, because border and units per pixel come from the sprite at each build and must not
    // overwrite the image's own settings. A rounded image skips the sprite and stays on the white
    // texel.
    ImageShape shape = _shape;
    if (_sprite && shape.Type != ImageType::Rounded)
    {
        const Picture& picture = _sprite->PictureFor(area.Size() * pixelsPerUnit);
        part.Texture.Image = &picture;
        pictureSize = _sprite->Size();
        uv = {0.0f, 0.0f, 1.0f, 1.0f};
        shape.Border = _sprite->Border;
        shape.UnitsPerPixel = _sprite->UnitsPerPixel;
    }
    BuildImageMesh(part.Mesh, area, shape, pictureSize, uv, Tint(), pixelsPerUnit);
    parts.push_back(std::move(part));
}

void RawImage::SetTexture(const UiTexture& texture)
{
    _texture = texture;
    SetDirty();
}

void RawImage::SetUvRect(const brindle::Rect& uv)
{
    _uv = uv;
    SetDirty();
}

void RawImage::BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float)
{
    UiPart part;
    part.Texture = _texture;
    // With no texture set, the chosen uv rectangle is ignored in favour of the white one.
    part.Mesh.AddQuad(area, _texture == UiTexture{} ? WhiteUv : _uv, Tint());
    parts.push_back(std::move(part));
}

} // namespace brindle
