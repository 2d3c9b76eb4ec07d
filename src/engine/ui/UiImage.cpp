/*
 * Holds what an image looks like and turns it into a textured mesh when its parts are built. The
 * setters store a value and mark the graphic dirty; BuildParts later reads the stored shape,
 * sprite or texture and adds one part to the list.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace brindle
{

void UiImage::SetSprite(std::shared_ptr<brindle::Sprite> sprite)
{
    _sprite = std::move(sprite);
    SetDirty();
}

void UiImage::SetType(ImageType type)
{
    _shape.Type = type;
    SetDirty();
}

void UiImage::SetCornerRadius(float radius)
{
    _shape.CornerRadius = radius;
    SetDirty();
}

void UiImage::SetRounded(float radius)
{
    // Type and radius are set together because the radius shapes the hit area only for the rounded
    // type.
    _shape.Type = ImageType::Rounded;
    _shape.CornerRadius = radius;
    SetDirty();
}

void UiImage::SetPreserveAspect(bool preserve)
{
    _shape.PreserveAspect = preserve;
    SetDirty();
}

void UiImage::SetFillCenter(bool fill)
{
    _shape.FillCenter = fill;
    SetDirty();
}

void UiImage::SetFill(FillMethod method, int origin, bool clockwise)
{
    _shape.Fill = method;
    _shape.FillOrigin = origin;
    _shape.Clockwise = clockwise;
    SetDirty();
}

void UiImage::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    // An unchanged amount, compared after clamping, does not mark the graphic dirty, so a full bar
    // set to 1.2 again and again costs no rebuild.
    if (amount == _shape.FillAmount)
        return;
    _shape.FillAmount = amount;
    SetDirty();
}

void UiImage::SetNativeSize()
{
    // A sprite of 64 by 32 pixels at 0.5 units per pixel gives 32 by 16 units. Without a sprite
    // the rectangle keeps its size.
    if (_sprite)
        Rect().SetSize(_sprite->Size() * _sprite->UnitsPerPixel);
}

bool UiImage::HitTest(Vector2 screenPoint) const
{
    // Other types accept whatever point they are given; the rectangle itself is not tested here.
    if (_shape.Type != ImageType::Rounded)
        return true;
    const RectTransform& rect = Rect();
    return InsideRoundedRect(rect.WorldToLocal(screenPoint), rect.LocalRect(), _shape.CornerRadius);
}

void UiImage::BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit)
{
    UiPart part;
    Vector2 pictureSize(0.0f);
    brindle::Rect uv = WhiteUv;
    // A copy, so that the sprite's border and scale go into this mesh without changing the stored
    // shape.
    ImageShape shape = _shape;
    // A rounded shape ignores its sprite and is drawn in plain tint, as is an image without one.
    if (_sprite && shape.Type != ImageType::Rounded)
    {
        // The texture is asked for by its size on screen: an area of 100 by 50 units at 2 pixels
        // per unit asks for 200 by 100.
        part.Texture = _sprite->TextureFor(area.Size() * pixelsPerUnit);
        pictureSize = _sprite->Size();
        uv = {0.0f, 0.0f, 1.0f, 1.0f};
        shape.Border = _sprite->Border;
        shape.UnitsPerPixel = _sprite->UnitsPerPixel;
    }
    BuildImageMesh(part.Mesh, area, shape, pictureSize, uv, BuildTint(), pixelsPerUnit);
    parts.push_back(std::move(part));
}

void RawImage::SetTexture(std::shared_ptr<brindle::Texture> texture)
{
    _texture = std::move(texture);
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
    // Without a texture the chosen UV part is ignored and the quad is drawn in plain tint.
    part.Mesh.AddQuad(area, _texture ? _uv : WhiteUv, BuildTint());
    parts.push_back(std::move(part));
}

} // namespace brindle
