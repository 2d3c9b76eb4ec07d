#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace brindle::kit
{

// A button's face that rests on its lip and sinks into it while the button is held, in the frame of the press.
class PressLook final : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerExitHandler
{
public:
    PressLook(SceneObject& face, float lip) : _face(&face), _lip(lip) {}

    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Show(false); }
    void OnPointerExit(const PointerEvent&) override { Show(false); }

protected:
    void OnCreated() override { Show(false); }
    void OnDisabled() override { Show(false); }

private:
    void Show(bool pressed);

    Weak<SceneObject> _face;
    float _lip;
    bool _pressed = false;
};

} // namespace brindle::kit
