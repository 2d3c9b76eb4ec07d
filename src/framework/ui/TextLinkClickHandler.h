#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

namespace brindle
{

class Text;

// Opens the link of a rich text that a tap lands on (see OpenLink). Put it beside the text; the text must take
// pointer hits.
class TextLinkClickHandler final : public Behaviour, public IPointerClickHandler
{
public:
    Weak<brindle::Text> Text;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;
};

// The same helper under the name the interface code knows it by.
using TextHyperLinkHelper = TextLinkClickHandler;

} // namespace brindle
