#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/FeatureWatcher.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "model/ComponentTypes.h"

#include <map>
#include <string_view>
#include <vector>

namespace brindle
{

class AutoScrollView;
class Contexts;
class Engine;
class RectTransform;
class SceneObject;
class Text;
class UiImage;
class ViewButton;
class TutorialView;

// The shop screen's template.
inline constexpr std::string_view ShopViewTemplate = "ShopView";

namespace ShopExtensions
{
// Opens the shop screen, made on the first opening and kept for the run.
void OpenShop(Contexts& contexts);
// Where an interface object stands on the screen, for the reward particles to start from.
Vector2 ScreenPositionOf(const SceneObject& object);
} // namespace ShopExtensions

// Marks a section's container in the shop screen, so that the screen can scroll to it.
class ShopTag final : public Behaviour
{
public:
    ShopEntry Tag = ShopEntry::GemPacks;
};

// The shop button of the restaurant screen: shown while the shop is open for business.
class ShopOpenView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

private:
    FeatureWatcher _shop;
};

// The shop screen's sections, and the scroll to the one asked for when it opens.
class ShopUiView final : public EntityChildView, public IGameOpenListener
{
public:
    Weak<AutoScrollView> AutoScroll;
    Weak<SceneObject> GemPackParent;
    Weak<SceneObject> InstantCashParent;
    Weak<SceneObject> OfferParent;
    Weak<SceneObject> ChestsParent;
    Weak<SceneObject> AdTicketParent;
    Weak<SceneObject> OfferCategory;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity& entity) override;

protected:
    void OnUpdate() override;

private:
    std::map<ShopEntry, Weak<RectTransform>> _sections;
    // The section to scroll to once its entries are there: on the first opening they come a frame later.
    Weak<RectTransform> _pendingScroll;
};

// The pointing hint over the instant cash while the shop's tutorial runs.
class ShopTutorialView final : public EntityChildView
{
public:
    Weak<TutorialView> Tutorial;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

// The price button of an in-app product: the store's price, and a purchase request that waits for its answer.
class IapButtonView final : public Behaviour,
                            public IIapMetaDataListener,
                            public IIapPurchaseResultListener,
                            public IIapPurchasePossibleListener,
                            public IIapPurchasePossibleRemovedListener
{
public:
    Weak<ViewButton> BuyButton;
    Weak<Text> PriceLabel;

    void Setup(GameEntity& product);
    void Cleanup();
    void OnIapMetaData(GameEntity& entity, const std::shared_ptr<const IIapMetadata>& value) override;
    void OnIapPurchaseResult(GameEntity& entity, bool success) override;
    void OnIapPurchasePossible(GameEntity&) override { UpdateLook(); }
    void OnIapPurchasePossibleRemoved(GameEntity&) override { UpdateLook(); }

protected:
    void OnDestroyed() override { Cleanup(); }

private:
    GameEntity* Product() const;
    void UpdateLook();

    ecs::Retained<GameEntity> _product;
    bool _waiting = false;
};

// The price button of something sold for gems: buys it when the gems are there, and opens the shop when they are
// not.
class GemButtonView final : public Behaviour,
                            public IAffordableListener,
                            public IAffordableRemovedListener,
                            public IPriceListener
{
public:
    Weak<ViewButton> Button;
    Weak<Text> PriceLabel;
    Weak<UiImage> CurrencyIcon;

    void Setup(Contexts& contexts, GameEntity& item);
    void Cleanup();
    void OnAffordable(GameEntity&) override { UpdateLook(); }
    void OnAffordableRemoved(GameEntity&) override { UpdateLook(); }
    void OnPrice(GameEntity&, double) override { UpdateLook(); }

protected:
    void OnDestroyed() override { Cleanup(); }

private:
    GameEntity* Item() const;
    void UpdateLook();

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _item;
};

// The popup that says a purchase cannot be made now.
class PurchaseNotPossibleViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "PurchaseNotPossiblePopup";

    Weak<ViewButton> AcceptButton;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

// The player's ad tickets in the shop, counting up as tickets fly in when some are granted.
class ShopAdTicketView final : public EntityChildView, public IAnyAdTicketsListener, public IAnyAdTicketsRemovedListener
{
public:
    static constexpr int MostParticles = 20;

    Weak<Text> Label;
    Weak<UiImage> Icon;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyAdTickets(GameEntity&, int) override { UpdateCount(); }
    void OnAnyAdTicketsRemoved(GameEntity&) override { UpdateCount(); }

    int LastValue() const { return _lastValue; }

private:
    void UpdateCount();
    void Show(int value);
    void Fly(GameEntity& tickets, int from, int to);
    SceneObject& PullParticle();

    int _lastValue = 0;
    Sequence _particlesSequence;
    std::vector<Weak<SceneObject>> _freeParticles;
    std::vector<Weak<SceneObject>> _particles;
};

void BuildShopView(SceneObject& root);
void BuildPurchaseNotPossiblePopup(SceneObject& root);
// The shop's screen, its entries and the popups they open.
void RegisterShopTemplates(Engine& engine);

} // namespace brindle
