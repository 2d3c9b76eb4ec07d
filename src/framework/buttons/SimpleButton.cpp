#include "framework/buttons/SimpleButton.h"

#include "engine/Engine.h"

#include <algorithm>

namespace brindle
{

IButton::ListenerId SimpleButton::AddClickListener(ClickHandler handler)
{
    const ListenerId id = _nextListener++;
    _onClick.emplace_back(id, std::move(handler));
    return id;
}

void SimpleButton::RemoveClickListener(ListenerId listener)
{
    std::erase_if(_onClick, [listener](const auto& entry) { return entry.first == listener; });
}

void SimpleButton::OnPointerDown(const PointerEvent&)
{
    _drag = false;
}

void SimpleButton::OnPointerClick(const PointerEvent& event)
{
    // A press that travelled as far as a drag would is one, whether or not anything took it as a drag.
    auto& engine = Engine();
    if (event.Dragging || glm::distance(event.Position, event.PressPosition) >= engine.Input().DragThreshold())
        _drag = true;
    if (_isInteractable && !_drag && event.Button == PointerButton::Primary)
        Click();
}

void SimpleButton::Click()
{
    // A copy: a handler may add or remove handlers, or destroy the button.
    const auto handlers = _onClick;
    for (const auto& [id, handler] : handlers)
        handler();
}

} // namespace brindle
