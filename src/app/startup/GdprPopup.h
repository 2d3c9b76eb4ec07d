#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace brindle
{

class CanvasGroup;
class SceneObject;
class ViewButton;
class Text;

// The popup that asks the player to accept the privacy terms. Accepting closes it with a short animation and then
// reports the consent; there is no other way out of it.
class GdprPopup final : public Behaviour
{
public:
    // The accept button.
    Weak<ViewButton> SimpleButton;
    Weak<Text> ConsentText;
    Color LinkColor;
    Weak<CanvasGroup> FadeGroup;
    Weak<SceneObject> Container;
    // Where the words "Privacy Policy" lead: a page that ships with the game.
    std::string PrivacyPolicy = "page:privacy";

    void SetVisible(bool visible);
    // Writes the consent text and listens to the accept button.
    void Initialize(std::function<void()> onConsent);
    void OnAccept();

private:
    std::function<void()> _onConsent;
};

// Builds the consent popup into root.
void BuildGdprPopup(SceneObject& root);

} // namespace brindle
