#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "framework/buttons/IButton.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <string>
#include <string_view>

namespace brindle
{

class Contexts;
class SceneObject;
class Text;
class UiImage;
class ViewButton;

// The ticket count on a rewarded button: a ticket and the number the player owns.
class AdTicketsView final : public Behaviour
{
public:
    Weak<Text> Label;

    void SetActive(bool active);
    void SetAmount(int amount);
};

// The spinner over a rewarded button while no video is ready: it turns its circle a quarter a second.
class LoadingRewardedAdOverlay final : public Behaviour
{
public:
    static constexpr float DegreesPerSecond = -90.0f;

    Weak<SceneObject> LoadingCircle;

    void OnUpdate() override;
};

// What both rewarded buttons share. With tickets the button spends one at once: it shows their count in
// TicketColor and always takes taps. Without, it waits for a video: RegularColor, taps only while one is ready, and
// the spinner until then. The label is the owner's text after a ticket or a screen, whichever a tap will use.
template <class ViewBase>
class RewardedButtonBase : public ViewBase,
                           public IAnyAdTicketsListener,
                           public IAnyAdTicketsRemovedListener,
                           public IAnyRewardedAdStateListener
{
public:
    Weak<SceneObject> LoadingRewardedOverlay;
    Weak<Text> RewardedLabel;
    // The face of the button; its lip, when it has one, is painted a shade darker.
    Weak<UiImage> ButtonImage;
    Color RegularColor;
    Color TicketColor;

    // The inner button and the ticket count, wired by the template that builds the button.
    void Wire(ViewButton& button, AdTicketsView& tickets, std::string_view text);

    IButton::ListenerId AddClickListener(IButton::ClickHandler action);
    void RemoveClickListener(IButton::ListenerId listener);
    void SetLabel(std::string labelText);
    ViewButton* Button() const { return _button.Get(); }

    void OnAnyAdTickets(GameEntity&, int) override { Update(); }
    void OnAnyAdTicketsRemoved(GameEntity&) override { Update(); }
    void OnAnyRewardedAdState(GameEntity&, const RewardedAdState&) override { Update(); }

protected:
    // Registers the listeners for any entity's tickets and video state on the binding's entity, and shows.
    void Listen(Contexts& contexts);
    void Forget();
    void Update();

private:
    Weak<ViewButton> _button;
    Weak<AdTicketsView> _adTickets;
    std::string _text;
    Contexts* _watching = nullptr;
};

// A rewarded button inside a legacy panel, set up with the panel's entity.
class RewardedAdButton final : public RewardedButtonBase<EntityChildView>
{
public:
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

// A rewarded button inside a Ui view; the proxy of the object it sits on binds it.
class RewardedAdUiButton final : public RewardedButtonBase<UiEntityView>
{
public:
    void Cleanup() override;

protected:
    void Setup() override;
};

// Turns a kit button into a rewarded one: the ticket count on its corner, the spinner over its face, the
// colours of the ads and of a ticket. `text` is the label without its icon. The view goes on `host`, or on the
// button when none is given: a Ui button goes on the object whose proxy binds its view.
template <class View>
View& MakeRewardedButton(ViewButton& button, std::string_view text, SceneObject* host = nullptr);

// Moves the ticket count and the spinner from the upper right corner to another point of the button's edge:
// anchor in the button's rectangle, offset in reference units.
void MoveRewardedCorner(ViewButton& button, Vector2 anchor, Vector2 offset);

} // namespace brindle
