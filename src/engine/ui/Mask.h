#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace brindle
{

// Clips what is drawn below it to its rectangle (as the screen sees it), and keeps the pointer from reaching what is
// clipped away. Costs nothing in drawing: triangles are cut before they are batched.
class RectMask final : public Behaviour
{};

// Limits what is drawn below it to the shape of the graphic on its own object: a circle, a rounded panel.
// Children that draw outside the mask show everywhere but there. The pointer follows the same rule.
class Mask final : public Behaviour
{
public:
    // Whether the shape itself is drawn, or only used to cut.
    bool ShowGraphic = true;
};

// A dimming panel over its rectangle with a round or rounded-rect hole. The pointer passes through the hole
// (edge included) to what lies beneath, and is taken everywhere else, also when the panel is fully transparent.
class Spotlight final : public Graphic
{
public:
    // The hole's centre as a screen point (a world position of the interface), and its size and corner radius in
    // the panel's units. A corner radius of half the size or more makes a circle.
    Vector2 HoleCenter() const { return _center; }
    Vector2 HoleSize() const { return _size; }
    float HoleCornerRadius() const { return _radius; }
    void SetHole(Vector2 screenCenter, Vector2 size, float cornerRadius);
    void SetCircle(Vector2 screenCenter, float radius) { SetHole(screenCenter, Vector2(radius * 2.0f), radius); }
    void MoveHole(Vector2 screenCenter) { SetHole(screenCenter, _size, _radius); }

    bool HitTest(Vector2 screenPoint) const override;
    // Whether a screen point is inside the hole, edge included.
    bool InHole(Vector2 screenPoint) const;

protected:
    void OnCreated() override;
    void BuildParts(std::vector<UiPart>& parts, const brindle::Rect& area, float pixelsPerUnit) override;

private:
    Vector2 _center{0.0f};
    Vector2 _size{0.0f};
    float _radius = 0.0f;
};

} // namespace brindle
