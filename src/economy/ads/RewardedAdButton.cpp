/*
 * Builds the parts of a rewarded button and keeps them in step with the player's tickets and the
 * state of the video. MakeRewardedButton hangs a ticket count and a loading veil on a finished kit
 * button and hands them to the view. Once the view is set up, Listen subscribes it to ticket and
 * video events; each event runs Update, which reads the state afresh from the game context instead
 * of using the event's values. Update skips a part that is gone, and Forget cuts the link to the
 * contexts on teardown.
 */
#include "economy/ads/RewardedAdButton.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/TextSprites.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"

namespace brindle
{

void AdTicketsView::SetActive(bool active)
{
    Object().SetActive(active);
}

void AdTicketsView::SetAmount(int amount)
{
    if (Text* label = Label.Get())
        label->SetText(CoinExtension::FormatAdTickets(amount));
}

void LoadingRewardedAdOverlay::OnUpdate()
{
    SceneObject* circle = LoadingCircle.Get();
    if (!circle)
        return;
    // The turn is scaled by the frame time and added to the current rotation, so the speed does
    // not depend on the frame rate: a frame of 0.1 s turns the circle by -9 degrees.
    const float step = DegreesPerSecond * Engine().Time().DeltaTime();
    circle->SetLocalRotation(circle->LocalRotation() * Euler(0.0f, 0.0f, step));
}

template <class ViewBase>
void RewardedButtonBase<ViewBase>::Wire(ViewButton& button, AdTicketsView& tickets, std::string_view text)
{
    _button = Weak<ViewButton>(&button);
    _adTickets = Weak<AdTicketsView>(&tickets);
    _text = std::string(text);
}

// Needs Wire to have run and the button to be alive, since the weak pointer is followed without a
// test. The returned id is what RemoveClickListener takes.
template <class ViewBase>
IButton::ListenerId RewardedButtonBase<ViewBase>::AddClickListener(IButton::ClickHandler action)
{
    return _button->AddClickListener(std::move(action));
}

// Does nothing when the button is already gone, so an owner may still call it during teardown.
template <class ViewBase>
void RewardedButtonBase<ViewBase>::RemoveClickListener(IButton::ListenerId listener)
{
    if (ViewButton* button = _button.Get())
        button->RemoveClickListener(listener);
}

// Keeps the text without an icon, because Update puts the ticket or video icon in front of it anew
// each time. Works before Listen as well.
template <class ViewBase>
void RewardedButtonBase<ViewBase>::SetLabel(std::string labelText)
{
    _text = std::move(labelText);
    Update();
}

template <class ViewBase>
void RewardedButtonBase<ViewBase>::Listen(Contexts& contexts)
{
    // Set before the Update at the end, which would otherwise draw the button as not set up. That
    // Update shows the current state without waiting for a first event.
    _watching = &contexts;
    GameEntity& listeners = this->Binding().GameListeners(contexts);
    listeners.AddAnyAdTicketsListener(Weak<IAnyAdTicketsListener>(this));
    listeners.AddAnyAdTicketsRemovedListener(Weak<IAnyAdTicketsRemovedListener>(this));
    listeners.AddAnyRewardedAdStateListener(Weak<IAnyRewardedAdStateListener>(this));
    Update();
}

// Clears the pointer but leaves the listeners registered; an event that still arrives runs Update
// without a game.
template <class ViewBase>
void RewardedButtonBase<ViewBase>::Forget()
{
    _watching = nullptr;
}

template <class ViewBase>
void RewardedButtonBase<ViewBase>::Update()
{
    // Before it is set up the button shows its label alone; it cannot know yet what a tap would use.
    GameContext* game = _watching ? &_watching->game : nullptr;
    // The presence of the component decides, not its number, which is only displayed. That is why
    // its removal has a listener of its own.
    const bool tickets = game && game->hasAdTickets();
    const bool ready = game && game->hasRewardedAdState() && game->rewardedAdState().Value == RewardedAdState::Ready;
    if (AdTicketsView* count = _adTickets.Get())
    {
        count->SetActive(tickets);
        if (tickets)
            count->SetAmount(game->adTickets().Value);
    }
    // With no ticket and no ready video the spinner shows and taps are off; with a ticket the
    // video's state no longer matters. Without a game the spinner is hidden and the button's
    // interactable flag is left as it was.
    if (SceneObject* overlay = LoadingRewardedOverlay.Get())
        overlay->SetActive(game && !tickets && !ready);
    if (ViewButton* button = _button.Get(); button && game)
        button->SetInteractable(tickets || ready);
    if (UiImage* face = ButtonImage.Get())
    {
        const Color& colour = tickets ? TicketColor : RegularColor;
        // A body with a lip is coloured through the kit, which handles both parts; a plain face
        // just takes the tint.
        if (SceneObject* body = face->Object().Parent(); body && body->Find("Lip"))
            kit::SetButtonColour(*body, colour);
        else
            face->SetTint(colour);
    }
    if (Text* label = RewardedLabel.Get())
        label->SetText(CoinExtension::FormatRewardedTitle(_text, tickets));
}

// The template's members are defined in this file, so other files can link against these two bases
// only; a third base needs a line here.
template class RewardedButtonBase<EntityChildView>;
template class RewardedButtonBase<UiEntityView>;

// The base is set up first because Listen goes through its Binding().
void RewardedAdButton::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Listen(contexts);
}

// Only the end of the parent entity cuts the link to the contexts; a call for another entity goes
// to the base alone. The comparison comes before the base call, so it sees the parent as it was
// until then.
void RewardedAdButton::OnDestroyed(GameEntity& entity)
{
    if (_parentEntity.Get() == &entity)
        Forget();
    EntityChildView::OnDestroyed(entity);
}

void RewardedAdUiButton::Setup()
{
    Listen(LinkedContexts());
}

void RewardedAdUiButton::Cleanup()
{
    Forget();
    UiEntityView::Cleanup();
}

namespace
{

// Height of both corner parts. Half of it serves as their corner radius, which gives the pill
// round ends and turns the square spinner part into a disc.
constexpr float CornerHeight = kit::Size::SmallestText + kit::Size::Step * 2;

// Puts a part on the button's upper right corner, where a badge would sit.
RectTransform& AtCorner(SceneObject& part, float width)
{
    auto& rect = part.Require<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    // With the pivot in the middle, the part is centred on the button's upper edge, two steps in
    // from the corner, and half of it stands out above.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({width, CornerHeight});
    rect.SetAnchoredPosition({-kit::Size::Step * 2, 0});
    return rect;
}

// A light pill on the button's corner with the tickets the player owns.
AdTicketsView& TicketCount(SceneObject& button)
{
    // Room for the ticket and two digits at the largest text, with a step of the pill's colour at either end.
    SceneObject& pill = kit::Part(button, "Tickets");
    AtCorner(pill, kit::Size::Step * 11);
    auto& back = pill.Add<UiImage>();
    back.SetRounded(CornerHeight * 0.5f);
    back.SetTint(kit::Palette::Panel);
    // Decoration must not catch the tap meant for the button; the same holds for the veil, the
    // disc and the circle below.
    back.SetRaycastTarget(false);
    SceneObject& line = kit::Part(pill, "Label");
    auto& lineRect = line.Require<RectTransform>();
    lineRect.FillParent();
    lineRect.SetOffsetMin({kit::Size::Step, 0});
    lineRect.SetOffsetMax({-kit::Size::Step, 0});
    Text& text = line.Add<Text>();
    // The count is written with an inline ticket sprite, which the label draws from this sheet.
    if (auto sheet = kit::TextSprites::Of(button.Engine()))
        text.SetSprites(std::move(sheet));
    // With wrapping off, a count too wide for the pill shrinks, down to 70% of the full size.
    text.SetAutoSize(kit::Size::SmallestText * 0.7f, kit::Size::SmallestText);
    text.SetWrap(false);
    kit::SetTextColour(text, kit::Palette::Ink);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    auto& view = pill.Add<AdTicketsView>();
    view.Label = text;
    pill.SetActive(false);
    return view;
}

// While the video is on its way: a veil over the whole button, and in the corner where the ticket count would be, a
// dark disc with a turning circle.
SceneObject& Loading(SceneObject& button)
{
    SceneObject& veil = kit::Part(button, "Loading");
    veil.Require<RectTransform>().FillParent();
    auto& dim = veil.Add<UiImage>();
    dim.SetRounded(kit::Size::ButtonCorner);
    dim.SetTint(kit::Palette::Panel.WithAlpha(0.4f));
    dim.SetRaycastTarget(false);
    // A child of the veil, so one SetActive on the veil shows or hides both. MoveRewardedCorner
    // finds it by the path made of these two names.
    SceneObject& disc = kit::Part(veil, "Spinner");
    AtCorner(disc, CornerHeight);
    auto& back = disc.Add<UiImage>();
    back.SetRounded(CornerHeight * 0.5f);
    back.SetTint(kit::Palette::Ink);
    back.SetRaycastTarget(false);
    SceneObject& circle = kit::Part(disc, "Circle");
    auto& rect = circle.Require<RectTransform>();
    rect.FillParent();
    rect.SetOffsetMin({kit::Size::Step * 0.5f, kit::Size::Step * 0.5f});
    rect.SetOffsetMax({-kit::Size::Step * 0.5f, -kit::Size::Step * 0.5f});
    auto& image = circle.Add<UiImage>();
    if (GameAssets* assets = button.Engine().Find<GameAssets>())
        image.SetSprite(assets->Sprite("ui/icons/loading.svg"));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    veil.Add<LoadingRewardedAdOverlay>().LoadingCircle = circle;
    veil.SetActive(false);
    return veil;
}

} // namespace

// The button must already have a child named Face with a child named Label; both are followed
// without a test. The returned view is not listening yet: that begins with its Setup.
template <class View>
View& MakeRewardedButton(ViewButton& button, std::string_view text, SceneObject* host)
{
    SceneObject& object = button.Object();
    SceneObject& face = *object.Find("Face");
    auto& view = (host ? *host : object).template Add<View>();
    view.Wire(button, TicketCount(object), text);
    view.ButtonImage = face.Require<UiImage>();
    view.RewardedLabel = face.Find("Label")->Require<Text>();
    view.LoadingRewardedOverlay = Loading(object);
    view.RegularColor = kit::FaceColor(kit::Tone::Info);
    view.TicketColor = kit::Palette::Ticket;
    // Wire has stored this text already; the call is needed for its Update, which paints the face
    // and the label for the first time and so has to follow the parts and colours set above.
    view.SetLabel(std::string(text));
    return view;
}

// Only the anchors and the offset change, so each part keeps its size and its centre lands on the
// given point. A part that is not found is skipped.
void MoveRewardedCorner(ViewButton& button, Vector2 anchor, Vector2 offset)
{
    for (const char* part : {"Tickets", "Loading/Spinner"})
        if (SceneObject* object = button.Object().Find(part))
        {
            auto& rect = object->Require<RectTransform>();
            rect.SetAnchors(anchor, anchor);
            rect.SetAnchoredPosition(offset);
        }
}

template RewardedAdButton& MakeRewardedButton<RewardedAdButton>(ViewButton&, std::string_view, SceneObject*);
template RewardedAdUiButton& MakeRewardedButton<RewardedAdUiButton>(ViewButton&, std::string_view, SceneObject*);

} // namespace brindle
