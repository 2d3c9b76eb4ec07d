/*
 * Builds the consent popup and takes it from its text to the player's acceptance. BuildGdprPopup
 * sets the view's references and has to run before Initialize, which uses them to write the
 * paragraph and hook up the button. OnAccept then animates the panel away and calls the stored
 * callback last.
 */
#include "app/startup/GdprPopup.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/ui/StringExtensions.h"
#include "framework/ui/TextLinkClickHandler.h"

namespace brindle
{

void GdprPopup::SetVisible(bool visible)
{
    Object().SetActive(visible);
}

void GdprPopup::Initialize(std::function<void()> onConsent)
{
    ConsentText->SetText("By choosing Accept, you agree to our \n" +
                         StringExtensions::ToLink("Privacy Policy", PrivacyPolicy, LinkColor) + ".");
    _onConsent = std::move(onConsent);
    SimpleButton->AddClickListener([popup = Weak<GdprPopup>(this)] {
        if (GdprPopup* live = popup.Get())
            live->OnAccept();
    });
}

void GdprPopup::OnAccept()
{
    auto& tweens = Engine().Tweens();
    auto closing = tweens.Sequence();
    // The fade and the shrink start together. The longer one ends at 0.2 s and the interval adds
    // 0.2 s, so the completion step comes at about 0.4 s, some 0.28 s after the popup has faded
    // out.
    closing.Append(tweens.Fade(*FadeGroup, 0.0f, 0.12f))
        .Join(tweens.Scale(*Container, 0.5f, 0.2f))
        .AppendInterval(0.2f)
        .OnComplete([popup = Weak<GdprPopup>(this)] {
            if (GdprPopup* live = popup.Get())
            {
                // Hidden before the consent is reported, so whatever the callback sets off finds
                // the popup already closed.
                live->SetVisible(false);
                if (live->_onConsent)
                    live->_onConsent();
            }
        });
}

void BuildGdprPopup(SceneObject& root)
{
    auto& view = root.Add<GdprPopup>();
    SceneObject& body = kit::Popup(root, "Your privacy");
    // There is no way out of it but accepting.
    root.Find("Panel/Header/Corner")->SetActive(false);
    // Left empty here, as the text with its link is written in Initialize.
    Text& consent = kit::Paragraph(body, "");
    consent.Object().Add<TextLinkClickHandler>().Text = consent;
    view.ConsentText = consent;
    view.LinkColor = kit::Palette::Info;
    view.SimpleButton = kit::Button(kit::Row(body), "Accept", kit::Tone::Go);
    view.FadeGroup = root.Require<CanvasGroup>();
    view.Container = kit::PopupPanel(root);
}

} // namespace brindle
