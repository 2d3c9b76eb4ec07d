#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"

#include <optional>

namespace brindle
{

class SceneObject;

enum class PointerButton
{
    Primary,
    Secondary,
    Middle,
};

// What a pointer handler is told. Positions are in screen pixels, origin bottom left, y up.
struct PointerEvent
{
    Vector2 Position{};
    // Where the pointer went down.
    Vector2 PressPosition{};
    // Movement since the previous event of this press.
    Vector2 Delta{};
    // Mouse wheel steps: y up away from the player, x right.
    Vector2 Scroll{};
    PointerButton Button = PointerButton::Primary;
    bool IsTouch = false;
    // Whether a drag began during this press.
    bool Dragging = false;
    // The object hit where the pointer is now, the one that took the press, and the world point of the hit.
    Weak<SceneObject> Hit;
    Weak<SceneObject> Pressed;
    Vector3 WorldPosition{};
};

// Handler interfaces, implemented by behaviours. An event goes to the nearest object at or above the hit that has an
// enabled behaviour handling it, to every such behaviour on that object, in their order on it.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// After the up, only when released over the object that took the press, and no drag elsewhere took the press away.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A click handler that can be switched off while it stays in view (a greyed button): what reads the screen asks it.
class IInteractable
{
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractable() const = 0;
};

// The pointer went over the object (a mouse hovering, or a finger going down on it).
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

// The pointer left the object it was over, or a finger was lifted from it.
class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// Once the pressed pointer has moved past the drag threshold. The drag goes to the nearest object at or above the
// pressed hit that handles dragging; when that is not the object that took the press, the press gets its up at once
// and no click follows.
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// The mouse wheel, over the object.
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

struct PointerHit
{
    Weak<SceneObject> Object;
    // The hit point in the world (for the interface, the pointer in screen pixels with z = 0).
    Vector3 WorldPosition{};
};

// Finds the topmost object under a screen point. The interface and the world's picking each implement one; the tester
// asked first that hits takes the pointer, so the interface shields the floor.
class IPointerHitTester
{
public:
    virtual ~IPointerHitTester() = default;
    virtual std::optional<PointerHit> HitTest(Vector2 screenPosition) = 0;
};

} // namespace brindle
