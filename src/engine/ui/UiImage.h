#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

#include <memory>

namespace brindle
{

class Sprite;

// A sprite on the interface: plain, nine-sliced or as a rounded shape, optionally filled part way, tinted.
// Without a sprite it is a plain white (tinted) rectangle or rounded shape.
class UiImage : public Graphic
{
public:
    const std::shared_ptr<brindle::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<brindle::Sprite> sprite);

    ImageType Type() const { return _shape.Type; }
    void SetType(ImageType type);
    // For rounded shapes, in units; half the smaller side or more gives a pill or a circle.
    float CornerRadius() const { return _shape.CornerRadius; }
    void SetCornerRadius(float radius);
    // Shorthand for a rounded shape of this radius.
    void SetRounded(float radius);
    void SetPreserveAspect(bool preserve);
    void SetFillCenter(bool fill);

    FillMethod Fill() const { return _shape.Fill; }
    int FillOrigin() const { return _shape.FillOrigin; }
    float FillAmount() const { return _shape.FillAmount; }
    void SetFill(FillMethod method, int origin = 0, bool clockwise = true);
    // From 0 to 1; values outside are clamped.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    // A rounded shape takes the pointer only inside its rounded outline, so that a round button or mask is hit
    // where it is seen.
    bool HitTest(Vector2 screenPoint) const override;

protected:
    void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) override;

private:
    std::shared_ptr<brindle::Sprite> _sprite;
    ImageShape _shape;
};

// A texture shown as it is: a picture, or what a camera drew into a render target. UvRect picks the part shown.
class RawImage : public Graphic
{
public:
    const std::shared_ptr<brindle::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<brindle::Texture> texture);
    // Y is the top row.
    const brindle::Rect& UvRect() const { return _uv; }
    void SetUvRect(const brindle::Rect& uv);

protected:
    void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) override;

private:
    std::shared_ptr<brindle::Texture> _texture;
    brindle::Rect _uv{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace brindle
