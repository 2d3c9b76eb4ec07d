#pragma once

#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <string_view>
#include <vector>

namespace brindle
{

class CanvasGroup;
class Contexts;
class ParticleSystem;
class UiImage;
class SceneObject;
class ViewButton;
class Text;

// The full-screen cover of a change of restaurant. When the player confirms a purchase it fades in, leaves the
// restaurant once the screen is covered, fills its bar, enters the next restaurant and fades out again.
class RestaurantBuyOverlayView final : public GameEntityView, public IAnyRestaurantBuyListener
{
public:
    static constexpr std::string_view TemplateName = "RestaurantBuyOverlayView";

    Weak<CanvasGroup> Overlay;
    Weak<Text> Label;
    Weak<UiImage> ProgressBar;
    Weak<SceneObject> Hammer;

    void OnAnyRestaurantBuy(GameEntity& entity) override;

protected:
    void Setup() override;

private:
    float _fill = 0.0f;
    Tween _hammerLoop;
};

// The panel that offers the next restaurant of the city: what it is, the chests it brings, and the price once every
// station is at its top.
class RestaurantBuyUiView final : public GameEntityView,
                                  public IGameOpenListener,
                                  public IPriceListener,
                                  public IAffordableListener,
                                  public IAffordableRemovedListener,
                                  public IGameMaxListener,
                                  public IGameMaxRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "RestaurantBuyUiView";

    Weak<ViewButton> BuyNextRestaurantButton;
    Weak<Text> PriceLabel;
    Weak<Text> MaxFirstText;
    Weak<SceneObject> UpgradeInfo;
    Weak<SceneObject> UpgradeButtonContainer;
    Weak<UiImage> CurrentRestaurantIcon;
    Weak<Text> CurrentRestaurantName;
    Weak<UiImage> NextRestaurantIcon;
    Weak<Text> NextRestaurantName;
    Weak<Text> Rewards;
    Weak<ViewButton> CloseButton;

    void OnOpen(GameEntity& entity) override;
    void OnPrice(GameEntity& entity, double value) override;
    void OnAffordable(GameEntity& entity) override;
    void OnAffordableRemoved(GameEntity& entity) override;
    void OnMax(GameEntity& entity) override;
    void OnMaxRemoved(GameEntity& entity) override;

protected:
    void Setup() override;

private:
    void Update();
};

// The first visit's panel: the restaurant's picture and name, and the button that opens it for business.
class RestaurantOpenUiView final : public GameEntityView
{
public:
    static constexpr std::string_view TemplateName = "RestaurantOpenUiView";

    // Its close button opens the restaurant too: there is no other way on.
    Weak<ViewButton> OpenButton, CloseButton;
    Weak<UiImage> Icon;
    Weak<Text> RestaurantNameLabel;

protected:
    void Setup() override;

private:
    void Open();
};

// The confetti of a grand opening: a burst over the restaurant each time TriggerUnlockParticles is raised. Made once
// at start and kept for the whole run.
class UnlockParticlesView final : public EntityViewOld, public IAnyTriggerUnlockParticlesListener
{
public:
    static constexpr std::string_view TemplateName = "UnlockParticlesView";
    static constexpr int Pieces = 400;

    // Three emitters of two colours each, so that the pieces come in six.
    std::vector<Weak<ParticleSystem>> Confetti;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyTriggerUnlockParticles(GameEntity& entity) override;
};

namespace RestaurantBuyExtensions
{
// Opens the buy panel of the live restaurant, made on first use in the visit.
void OpenBuyPanel(Contexts& contexts);
} // namespace RestaurantBuyExtensions

void BuildRestaurantBuyOverlayView(SceneObject& root);
void BuildRestaurantBuyUiView(SceneObject& root);
void BuildRestaurantOpenUiView(SceneObject& root);
void BuildUnlockParticlesView(SceneObject& root);

} // namespace brindle
