#pragma once

#include <functional>

namespace brindle
{

// Every tappable control. Handlers are called in the order they were added; the same handler may be added twice.
class IButton
{
public:
    using ClickHandler = std::function<void()>;
    // Names one added handler, for taking it away again.
    using ListenerId = int;

    virtual ~IButton() = default;

    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual ListenerId AddClickListener(ClickHandler handler) = 0;
    virtual void RemoveClickListener(ListenerId listener) = 0;
    virtual void RemoveAllListeners() = 0;
};

} // namespace brindle
