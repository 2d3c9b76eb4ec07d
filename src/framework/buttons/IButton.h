#pragma once

#include "engine/input/Pointer.h"

#include <functional>

namespace brindle
{

// Every tappable control. Handlers are called in the order they were added; the same handler may be added twice.
class IButton : public IInteractable
{
public:
    using ClickHandler = std::function<void()>;
    // Names one added handler, for taking it away again.
    using ListenerId = int;

    virtual ~IButton() = default;

    // A button that is not interactable stays in view, greyed, and ignores taps.
    bool IsInteractable() const override = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual ListenerId AddClickListener(ClickHandler handler) = 0;
    virtual void RemoveClickListener(ListenerId listener) = 0;
    virtual void RemoveAllListeners() = 0;
};

} // namespace brindle
