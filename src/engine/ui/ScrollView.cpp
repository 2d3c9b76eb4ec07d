#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace
{

// Whether a screen point found its place on the view's plane (a rectangle in the world answers NaN when it misses).
bool OnPlane(Vector2 local)
{
    return std::isfinite(local.x) && std::isfinite(local.y);
}

// How far a pull past the end shows: less and less as the pull grows, never more than the view's size.
float Rubber(float overshoot, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, reaching it in about `time` seconds.
float Spring(float current, float target, float& speed, float time, float dt)
{
    time = std::max(0.0001f, time);
    const float omega = 2.0f / time;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target))
    {
        result = target;
        speed = 0.0f;
    }
    return result;
}

} // namespace

void ScrollView::OnCreated()
{
    if (!Object().Has<RectTransform>())
        Object().Add<RectTransform>();
}

RectTransform& ScrollView::View() const
{
    return Object().Require<RectTransform>();
}

Vector2 ScrollView::Overshoot(Vector2 delta) const
{
    Vector2 offset(0.0f);
    RectTransform* content = Content.Get();
    if (!content || MovementType == Movement::Unrestricted)
        return offset;
    const Rect view = View().LocalRect();
    const Rect area = content->LocalRect();
    const Vector2 at = Vector2(content->Object().LocalPosition()) + delta;
    const Vector2 lo = at + area.Min();
    const Vector2 hi = at + area.Max();
    if (Horizontal)
    {
        if (area.Width <= view.Width)
            offset.x = view.X - lo.x;
        else if (lo.x > view.X)
            offset.x = view.X - lo.x;
        else if (hi.x < view.Max().x)
            offset.x = view.Max().x - hi.x;
    }
    if (Vertical)
    {
        // Content shorter than the view keeps to its top.
        if (area.Height <= view.Height)
            offset.y = view.Max().y - hi.y;
        else if (hi.y < view.Max().y)
            offset.y = view.Max().y - hi.y;
        else if (lo.y > view.Y)
            offset.y = view.Y - lo.y;
    }
    return offset;
}

void ScrollView::MoveTo(Vector2 position)
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    const Vector2 now = content->AnchoredPosition();
    if (!Horizontal)
        position.x = now.x;
    if (!Vertical)
        position.y = now.y;
    if (position == now)
        return;
    content->SetAnchoredPosition(position);
    for (const auto& listener : OnMoved)
        listener(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (!Content || event.Button != PointerButton::Primary)
        return;
    // From where the finger went down, so that the content stays under it rather than lagging by the threshold.
    _pointerStart = View().WorldToLocal(event.PressPosition);
    if (!OnPlane(_pointerStart))
        return;
    _dragging = true;
    _velocity = Vector2(0.0f);
    _contentStart = Content->AnchoredPosition();
    _previous = _contentStart;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_dragging || !Content)
        return;
    // A list in the world seen in perspective: past its horizon the finger's ray misses its plane, and the content
    // waits where it is for the finger to come back.
    const Vector2 finger = View().WorldToLocal(event.Position);
    if (!OnPlane(finger))
        return;
    Vector2 position = _contentStart + finger - _pointerStart;
    const Vector2 offset = Overshoot(position - Content->AnchoredPosition());
    position += offset;
    if (MovementType == Movement::Elastic)
    {
        const Vector2 viewSize = View().Size();
        if (offset.x != 0.0f)
            position.x -= Rubber(offset.x, viewSize.x);
        if (offset.y != 0.0f)
            position.y -= Rubber(offset.y, viewSize.y);
    }
    MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    if (!Content)
        return;
    _velocity = Vector2(0.0f);
    // The wheel turned away from the player moves towards the start of the list.
    Vector2 step = event.Scroll * WheelStep;
    if (Vertical && !Horizontal)
        step = {0.0f, -step.y};
    else if (Horizontal && !Vertical)
        step = {-(step.x != 0.0f ? step.x : step.y), 0.0f};
    else
        step = {-step.x, -step.y};
    Vector2 position = Content->AnchoredPosition() + step;
    if (MovementType != Movement::Unrestricted)
        position += Overshoot(position - Content->AnchoredPosition());
    MoveTo(position);
}

void ScrollView::OnUpdate()
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    const float dt = Engine().Time().UnscaledDeltaTime();
    if (dt <= 0.0f)
        return;
    Vector2 position = content->AnchoredPosition();
    if (!_dragging)
    {
        const Vector2 offset = Overshoot(Vector2(0.0f));
        for (int axis = 0; axis < 2; ++axis)
        {
            if (MovementType == Movement::Elastic && offset[axis] != 0.0f)
            {
                float speed = _velocity[axis];
                position[axis] = Spring(position[axis], position[axis] + offset[axis], speed, Elasticity, dt);
                _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            }
            else if (Inertia)
            {
                _velocity[axis] *= std::pow(DecelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.0f)
                    _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            }
            else
                _velocity[axis] = 0.0f;
        }
        if (MovementType == Movement::Clamped)
            position += Overshoot(position - content->AnchoredPosition());
        MoveTo(position);
    }
    else if (Inertia)
    {
        // Smoothed over the last few frames, so that one uneven frame does not decide the glide.
        const Vector2 measured = (position - _previous) / dt;
        _velocity = glm::mix(_velocity, measured, std::min(dt * 10.0f, 1.0f));
    }
    _previous = content->AnchoredPosition();
}

void ScrollView::OnDisabled()
{
    _dragging = false;
    _velocity = Vector2(0.0f);
}

Vector2 ScrollView::NormalizedPosition() const
{
    RectTransform* content = Content.Get();
    if (!content)
        return Vector2(0.0f);
    const Vector2 room = content->Size() - View().Size();
    const Vector2 at = content->AnchoredPosition();
    // Scrolling down moves the content up; scrolling right moves it left.
    return {room.x > 0 ? std::clamp(-at.x / room.x, 0.0f, 1.0f) : 0.0f,
            room.y > 0 ? std::clamp(at.y / room.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    const Vector2 room = glm::max(content->Size() - View().Size(), Vector2(0.0f));
    _velocity = Vector2(0.0f);
    MoveTo({-std::clamp(position.x, 0.0f, 1.0f) * room.x, std::clamp(position.y, 0.0f, 1.0f) * room.y});
}

} // namespace brindle
