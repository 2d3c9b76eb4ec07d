#include "framework/buttons/SimpleButton.h"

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
    if (event.Dragging)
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
