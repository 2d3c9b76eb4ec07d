#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <memory>
#include <string_view>
#include <vector>

namespace brindle
{

class Engine;
class IapButtonView;
class RemainingSecondsViewOld;
class SceneObject;
class Sprite;
class Text;
class UiImage;
class ViewButton;

namespace OfferExtensions
{
// Queues the popup of an offer; it belongs to the restaurant visit.
UiEntity& OpenOfferPopup(Contexts& contexts, GameEntity& offer);
} // namespace OfferExtensions

// The picture of an offer, with the running event's emblem on event offers.
class OfferVisual final : public Behaviour
{
public:
    Weak<UiImage> OfferImage;
    Weak<UiImage> EventImage;

    void SetOfferDecoration(std::shared_ptr<Sprite> sprite);
    void SetEventDecoration(std::shared_ptr<Sprite> sprite);

protected:
    void OnCreated() override;
};

// The list of what an offer grants, one line a reward.
class OfferRewardsView final : public Behaviour
{
public:
    Weak<SceneObject> RewardParent;
    Color EntryTint = kit::Palette::Panel;

    void Init(GameEntity& holder);
    // The line of one reward entity.
    static std::string Describe(const GameEntity& reward);
};

// Shows its object exactly while its parent entity is not Hidden.
class HideView final : public EntityChildView, public IHiddenListener, public IHiddenRemovedListener
{
public:
    void Setup(Contexts& contexts, GameEntity& parent) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnHidden(GameEntity&) override { Apply(); }
    void OnHiddenRemoved(GameEntity&) override { Apply(); }

private:
    void Apply();
    void Release();
};

// An offer's card in the shop.
class OfferViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "OfferView";

    Weak<Text> Title;
    Weak<Text> BadgeText;
    Weak<UiImage> BackgroundImage;
    Weak<OfferVisual> Visual;
    Weak<RemainingSecondsViewOld> RemainingSeconds;
    Weak<OfferRewardsView> RewardView;
    Weak<IapButtonView> Purchase;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

// A running timed offer's bubble on the restaurant screen, which opens its popup.
class OfferBubbleViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "OfferBubbleView";

    Weak<RemainingSecondsViewOld> RemainingSeconds;
    Weak<OfferVisual> Visual;
    Weak<ViewButton> OpenOfferButton;
    Weak<HideView> Hide;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

private:
    ecs::Retained<GameEntity> _offer;
};

// An offer's popup with its buy button; it closes when the offer goes off sale.
class OfferPopupView final : public UiEntityView, public IHiddenListener
{
public:
    static constexpr std::string_view TemplateName = "OfferPopupView";

    Weak<Text> Title;
    Weak<Text> BadgeText;
    Weak<OfferVisual> Visual;
    Weak<RemainingSecondsViewOld> RemainingSeconds;
    Weak<OfferRewardsView> RewardView;
    Weak<ViewButton> BuyButton;
    Weak<Text> PriceLabel;

    void OnHidden(GameEntity& entity) override;
    void RemoveListeners();
    void Cleanup() override;

protected:
    void Setup() override;

private:
    ecs::Retained<GameEntity> _offer;
    Weak<IapButtonView> _purchase;
};

// The card of the product that doubles every sale for good; its buy button is in its template.
class PermanentMultiplierOfferViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "PermanentMultiplierOffer";

    Weak<IapButtonView> Purchase;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

void RegisterOfferTemplates(Engine& engine);

} // namespace brindle
