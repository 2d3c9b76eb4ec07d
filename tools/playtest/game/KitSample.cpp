/*
 * Fills the given root with one popup showing the interface kit's parts side by side, with fixed
 * texts and values. Each kit call takes the object to build under, so nesting follows the
 * variables passed on.
 */
#include "game/KitSample.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"

#include <string>

namespace brindle::playtest
{

void BuildKitSample(SceneObject& root)
{
    SceneObject& body = kit::UiPopup(root, "Kitchen settings");
    kit::Paragraph(body, "Everything a screen is built from, in one place.");

    SceneObject& sound = kit::Inset(body);
    // One switch on and one off, so that both looks can be compared.
    kit::Switch(sound, "Sound effects").SetIsOn(true);
    kit::Switch(sound, "Music").SetIsOn(false);

    SceneObject& progress = kit::Inset(body);
    kit::Title(progress, "Next restaurant");
    kit::Bar(progress, kit::Tone::Go).SetFillAmount(0.65f);
    kit::Bar(progress, kit::Tone::Cash).SetFillAmount(0.3f);

    SceneObject& rows = kit::List(body, 300.0f);
    for (const char* dish : {"Pancakes with syrup", "Blueberry stack", "Lemon crepes", "Cinnamon rolls"})
        kit::Paragraph(rows, dish);

    SceneObject& row = kit::Row(body);
    kit::Button(row, "Later", kit::Tone::Plain);
    // Kept in a variable because the badge is attached to the button's own object.
    BeveledViewButton& go = kit::Button(row, "Upgrade", kit::Tone::Go);
    kit::Badge(go.Object()).SetText("3");
}

} // namespace brindle::playtest
