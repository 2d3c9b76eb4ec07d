#include "framework/kit/PressLook.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace brindle::kit
{

void PressLook::OnPointerDown(const PointerEvent& event)
{
    if (event.Button == PointerButton::Primary)
        Show(true);
}

void PressLook::Show(bool pressed)
{
    _pressed = pressed;
    SceneObject* face = _face.Get();
    if (!face)
        return;
    // Resting, the face covers all but the lip; pressed, it sits down on it.
    auto& rect = face->Require<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, pressed ? 0.0f : _lip});
    rect.SetOffsetMax({0, pressed ? -_lip : 0.0f});
}

} // namespace brindle::kit
