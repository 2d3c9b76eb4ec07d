#pragma once

#include "engine/input/Pointer.h"
#include "engine/math/Ray.h"
#include "framework/views/EntityViewOld.h"

#include <optional>

namespace brindle
{

class SceneObject;

// The floor's receiver of the pointer: every press, release and tap that the interface lets through lands here and
// becomes the Game context's pointer components, as a point on the plane just above the floor.
class InputView final : public EntityViewOld,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler
{
public:
    static constexpr float Height = -0.35f;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override { _dragged = true; }
    void OnDrag(const PointerEvent&) override {}

    // Where the ray through the screen point meets the plane, if it does.
    std::optional<Vector2> FloorPoint(Vector2 screen) const;

private:
    void OnUpdate() override;

    Plane _plane = Plane::Through({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, Height});
    bool _dragged = false;
};

void BuildInputView(SceneObject& root);

} // namespace brindle
