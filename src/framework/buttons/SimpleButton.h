#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"
#include "framework/buttons/IButton.h"

#include <utility>
#include <vector>

namespace brindle
{

// A bare click surface: a tap with the primary button that did not turn into a drag calls the handlers, while the
// button is interactable. It takes no drags itself, so a list around it still scrolls; a release as far from the
// press as a drag would go counts as a drag.
class SimpleButton final : public Behaviour, public IButton, public IPointerDownHandler, public IPointerClickHandler
{
public:
    bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool interactable) override { _isInteractable = interactable; }
    ListenerId AddClickListener(ClickHandler handler) override;
    void RemoveClickListener(ListenerId listener) override;
    void RemoveAllListeners() override { _onClick.clear(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Calls the handlers as a tap would, whether or not the button is interactable.
    void Click();

private:
    std::vector<std::pair<ListenerId, ClickHandler>> _onClick;
    ListenerId _nextListener = 1;
    bool _isInteractable = true;
    bool _drag = false;
};

} // namespace brindle
