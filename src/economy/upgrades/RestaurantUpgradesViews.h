#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

class Contexts;
class DisableScrollTutorialView;
class Engine;
class Sprite;
class RectTransform;
class SceneObject;
class ViewButton;
class PriceButtonView;
class Text;
class UiImage;

// One upgrade in the list: what it is, what it does, and a button with its price that asks to buy it.
class RestaurantUpgradeEntry final : public Behaviour, public IApplyListener
{
public:
    Weak<Text> Title;
    Weak<Text> Description;
    // What the upgrade improves (a dish, the cars, a worker), and in its corner how, for a dish.
    Weak<UiImage> Icon;
    Weak<UiImage> SecondaryIcon;
    Weak<ViewButton> BuyButton;
    Weak<Text> PriceLabel;
    // On the buy button: the price, and the purchase request.
    Weak<PriceButtonView> Price;

    void Setup(Contexts& contexts, GameEntity& upgrade, std::function<void(RestaurantUpgradeEntry&)> onApply);
    void Cleanup();
    GameEntity* Upgrade() const;

    void OnApply(GameEntity& entity) override;

private:
    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _upgrade;
    std::function<void(RestaurantUpgradeEntry&)> _onApply;
};

// The list of the next fifty upgrades not yet owned, in price order. A purchase takes its row away and adds the next
// upgrade at the end; once everything is owned the list says so.
class RestaurantUpgradesView final : public GameEntityView, public IGameOpenListener, public ICompleteListener
{
public:
    static constexpr std::string_view TemplateName = "RestaurantUpgradesView";
    static constexpr int ShownRows = 50;

    Weak<Text> CompleteText;
    // Shown with the text once everything is bought, when the list makes way for them.
    Weak<UiImage> CompleteIcon;
    Weak<RectTransform> Content;
    Weak<ViewButton> CloseButton;
    // Holds the list still while the first upgrade's lesson points into it.
    Weak<DisableScrollTutorialView> ScrollTutorial;

    void OnOpen(GameEntity& entity) override;
    void OnComplete(GameEntity& entity) override;
    void Cleanup() override;

    // The upgrades' numbers in the order their rows stand.
    std::vector<int> ShownNumbers() const;

protected:
    void Setup() override;

private:
    void UpdateAvailableUpgrades();
    void UpdateCompleteState();
    RestaurantUpgradeEntry& CreateEntry(GameEntity& upgrade);
    void OnApplied(RestaurantUpgradeEntry& row);

    std::vector<Weak<RestaurantUpgradeEntry>> _rows;
    std::vector<Weak<RestaurantUpgradeEntry>> _pool;
    int _maxUpgradeIdx = 0;
};

namespace RestaurantUpgradesExtensions
{
// Opens the upgrades list of the live restaurant, made on first use in the visit.
void OpenUpgrades(Contexts& contexts);
// The description of an upgrade as the list writes it.
std::string Describe(Contexts& contexts, const GameEntity& upgrade);
// Its pictures: what it improves, and how when that is a dish (else none).
struct UpgradeIcons
{
    std::shared_ptr<Sprite> Icon;
    std::shared_ptr<Sprite> Secondary;
};
UpgradeIcons IconsOf(Contexts& contexts, Engine& engine, const GameEntity& upgrade);
} // namespace RestaurantUpgradesExtensions

void BuildRestaurantUpgradesView(SceneObject& root);

} // namespace brindle
