#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace brindle
{

class RectTransform;

// Lets the player drag a content rectangle about inside its own (the viewport, usually with a RectMask): it glides on
// after a flick, springs back past its ends, and follows the mouse wheel. A drag that starts on a button inside it
// becomes a scroll, and the button's click is cancelled. Disabled, it ignores the pointer.
class ScrollView final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler
{
public:
    enum class Movement
    {
        // Can be pulled past its ends, and springs back.
        Elastic,
        // Stops at its ends.
        Clamped,
        Unrestricted,
    };

    // A child of this object; usually anchored at the top with its height fitted to its rows.
    Weak<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    Movement MovementType = Movement::Elastic;
    // Seconds to spring back after being pulled past an end.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // Share of the glide's speed left after one second.
    float DecelerationRate = 0.135f;
    // Units moved by one step of the mouse wheel.
    float WheelStep = 120.0f;
    // Told the content's position after every change of it.
    std::vector<std::function<void(Vector2)>> OnMoved;

    // Units per second, in the content's frame.
    Vector2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = Vector2(0.0f); }
    // 0 at the start (top or left) of the content to 1 at its end, on each axis that scrolls.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    RectTransform& View() const;
    // How far the content must move so that it covers the view as far as it can, were it moved by delta.
    Vector2 Overshoot(Vector2 delta) const;
    void MoveTo(Vector2 position);

    bool _dragging = false;
    Vector2 _pointerStart{0.0f};
    Vector2 _contentStart{0.0f};
    Vector2 _velocity{0.0f};
    Vector2 _previous{0.0f};
};

} // namespace brindle
