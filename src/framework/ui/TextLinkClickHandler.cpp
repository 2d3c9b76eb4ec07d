/*
 * Turns a tap on a text into a call of OpenLink with the id of the link at that point.
 */
#include "framework/ui/TextLinkClickHandler.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/Links.h"

#include <fmt/format.h>

namespace brindle
{

void TextLinkClickHandler::OnCreated()
{
    // A Text assigned beforehand is kept.
    if (!Text)
        Text = Object().Get<brindle::Text>();
    if (brindle::Text* text = Text.Get())
        text->SetRaycastTarget(true);
}

void TextLinkClickHandler::OnPointerClick(const PointerEvent& event)
{
    brindle::Text* text = Text.Get();
    if (!text)
        return;
    const int link = text->LinkAt(event.Position);
    auto& engine = Engine();
    engine.Console().Log(fmt::format("Link tapped: {}", link));
    // A negative index means the tap met no link; it has been logged all the same.
    if (link < 0)
        return;
    OpenLink(engine, text->LinkIdAt(event.Position));
}

} // namespace brindle
