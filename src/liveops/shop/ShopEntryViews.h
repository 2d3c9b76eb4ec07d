#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace brindle
{

class Engine;
class GemButtonView;
class IapButtonView;
class SceneObject;
class SimpleButton;
class SkillTimerView;
class Text;
class TutorialView;
class UiImage;
class ViewButton;
enum class Rarity : int;

// The size of a gem pack's card in the shop's grid, three to a line.
inline constexpr float GemPackCellWidth = 240.0f;
inline constexpr float GemPackCellHeight = 396.0f;

// A pack of gems for real money: its picture, how many gems, and the store's price.
class GemPackageViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "GemPackEntry";

    Weak<UiImage> Icon;
    Weak<Text> Amount;
    Weak<ViewButton> Button;
    Weak<IapButtonView> Purchase;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

// Cash for gems: the cash it pays now, following the restaurant's earnings.
class InstantCashPackageViewOld final : public EntityViewOld, public IRewardAmountListener
{
public:
    static constexpr std::string_view TemplateName = "InstantCashEntry";

    Weak<UiImage> Icon;
    Weak<Text> Amount;
    Weak<ViewButton> Button;
    Weak<GemButtonView> Price;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnRewardAmount(GameEntity& entity, double value) override;
};

// The free claim of the first pack, shown in place of its price while the shop's tutorial runs.
class InstantCashPackageTutorialButtonView final : public EntityChildView,
                                                   public ITutorialListener,
                                                   public ITutorialRemovedListener
{
public:
    Weak<ViewButton> Button;
    Weak<UiImage> Icon;
    // The price button, which makes way for the free one.
    Weak<SceneObject> PriceButton;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnTutorial(GameEntity&) override { Update(); }
    void OnTutorialRemoved(GameEntity&) override { Update(); }

private:
    void Update();
};

// The highlight around the pack that the tutorial gives away.
class InstantCashTutorialView final : public EntityChildView
{
public:
    Weak<TutorialView> Tutorial;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

// A timed sales boost: its factor and time, and its gem price while it is idle; while it runs, the time left.
class BoostViewOld final : public EntityViewOld,
                           public IApplyListener,
                           public IApplyRemovedListener,
                           public IDisabledListener,
                           public IDisabledRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "BoostView";
    static constexpr std::string_view Caption = "sales";

    Weak<SceneObject> ActiveTag;
    Weak<ViewButton> StartButton;
    Weak<Text> MultiplierLabel;
    Weak<Text> Title;
    Weak<Text> PriceLabel;
    Weak<UiImage> BoostIcon;
    Weak<SkillTimerView> TimerView;
    Weak<GemButtonView> Price;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnApply(GameEntity&) override { Update(); }
    void OnApplyRemoved(GameEntity&) override { Update(); }
    void OnDisabled(GameEntity&) override { Update(); }
    void OnDisabledRemoved(GameEntity&) override { Update(); }

private:
    void Update();
};

// A chest for gems: its picture, name and number of items, and a button that tells the chances of each rarity.
class ChestPackageViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "ChestShopEntry";

    Weak<UiImage> Icon;
    Weak<SimpleButton> InfoButton;
    Weak<Text> Name;
    Weak<Text> ContentLabel;
    Weak<SceneObject> NewCardGuarantee;
    Weak<GemButtonView> Price;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

// One rarity of a chest and its chance.
class CardInfoView final : public Behaviour
{
public:
    Color OutlineDefaultColor;
    std::vector<Weak<UiImage>> RarityImages;
    std::vector<Weak<Text>> RarityLabels;
    Weak<Text> RarityLabel;
    Weak<Text> ChanceLabel;

    void SetRarity(Contexts& contexts, std::optional<Rarity> rarity);
    void SetChance(double chance);
};

// The popup that lists the chance of every rarity in a chest.
class ChestInfoView final : public UiEntityView
{
public:
    static constexpr std::string_view TemplateName = "ChestInfoPopup";

    Weak<Text> Tile;
    Weak<SceneObject> CardsParent;

    // The cards in the order they stand.
    std::vector<CardInfoView*> Cards() const;

protected:
    void Setup() override;
};

namespace ShopEntryExtensions
{
// "Common", "Rare", "Epic" or "Legendary".
std::string_view RarityName(Rarity rarity);
// A chance written as a percentage, with no trailing zeros.
std::string FormatChance(double chance);
} // namespace ShopEntryExtensions

void RegisterShopEntryTemplates(Engine& engine);

} // namespace brindle
