#include "app/RestaurantScreen.h"

#include "economy/currency/CurrencyView.h"
#include "economy/skills/ActiveSkillsBar.h"
#include "ecs/Group.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/topbar/TopUiView.h"
#include "generated/Contexts.h"
#include "liveops/city/CityViews.h"
#include "liveops/eventviews/EventPanelViews.h"
#include "liveops/shop/ShopViews.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "simulation/stations/views/StationUpgradePopup.h"

#include <algorithm>

namespace brindle
{
namespace
{

constexpr float Margin = kit::Size::Step * 3;
constexpr float CashWidth = 276.0f;
constexpr float GemsWidth = 204.0f;
// A place down a side holds one round button, or a bubble of the same size.
constexpr float SidePlace = kit::Size::ButtonHeight + kit::Size::Step * 2;
// The right side starts below the top bar's corner button; the left below the map and the room under it that the top
// bar keeps for three of the cook's buttons.
constexpr float SidesTop = Margin * 2 + kit::Size::ButtonHeight;
constexpr float LeftSideTop = Margin * 2 + kit::Size::ButtonHeight * 4 + kit::Size::Step * 4;
// The left side holds three bubbles, the right four buttons.
constexpr float LeftPlaces = 3;
constexpr float RightPlaces = 4;
// The actions' row along the bottom, and the skill bar standing over it.
constexpr float ActionsHeight = kit::Size::ButtonHeight + kit::Size::Step * 4;
constexpr float SkillBarGap = kit::Size::Step * 3;
// The top bar's counters and corner buttons, and the sale bonus that hangs under the cash.
constexpr float TopStrip = kit::Size::Step * 16 + 72;

RectTransform& Place(SceneObject& parent, std::string_view name)
{
    return parent.CreateChild(std::string(name)).Add<RectTransform>();
}

// A place down one side of the screen (side 0 the left, 1 the right), the given number of places from the top.
RectTransform& SidePlaceAt(SceneObject& parent, std::string_view name, float side, float index, float places = 1)
{
    auto& rect = Place(parent, name);
    rect.SetAnchors({side, 1}, {side, 1});
    rect.SetPivot({side, 1});
    rect.SetSizeDelta({SidePlace, SidePlace * places});
    rect.SetAnchoredPosition(
        {side < 0.5f ? Margin : -Margin, -(side < 0.5f ? LeftSideTop : SidesTop) - SidePlace * index});
    return rect;
}

CurrencyView& Counter(SceneObject& parent, std::string_view name, CurrencyType currency, float width, float x)
{
    kit::CounterParts parts = kit::Counter(parent, name, width);
    SceneObject& counter = parts.Root;
    auto& rect = counter.Require<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({x, -Margin});
    auto& view = counter.Add<CurrencyView>();
    view.Currency = currency;
    view.Icon = parts.Icon;
    view.CoinLabel = parts.Amount;
    return view;
}

// Keeps the main actions out from under the station popup, which docks over the foot of the screen, and stands the
// popup over the side buttons: a side button that its panel covers steps aside while it is open, so that neither
// hides the panel's close button nor takes the taps meant for it. (The popup's canvas stands in the world, which
// draws under the screen's interface.) Nothing tells of the popup coming and going or moving, so it looks each frame.
class ClearOfStationPopup final : public Behaviour
{
public:
    std::vector<Weak<SceneObject>> Targets;
    // The places down the sides.
    std::vector<Weak<SceneObject>> Sides;
    ecs::Group<GameEntity>* Popups = nullptr;
    // Finds the popups' group itself, in the run's contexts, rather than being handed it by a view's link.
    bool FindsPopups = false;

protected:
    void OnUpdate() override
    {
        if (FindsPopups)
        {
            // Looked up once a run: the screen goes with its run.
            Contexts* contexts = FindContextsOf(Object().Engine());
            if (contexts != _contexts)
                Popups = contexts ? &contexts->game.GetGroup(GameMatcher::StationUpgradePopup()) : nullptr;
            _contexts = contexts;
        }
        // The group goes with the run's contexts; a screen on its way out looks no more.
        if (!Popups || Object().IsDestroying())
            return;
        const bool clear = Popups->Count() == 0;
        for (const Weak<SceneObject>& held : Targets)
            Show(held, clear);
        std::vector<Rect> panels;
        for (GameEntity& popup : *Popups)
            if (popup.hasEntityViewOld())
                if (auto* view = dynamic_cast<StationUpgradePopupView*>(popup.entityViewOld().Value.Get()))
                    if (RectTransform* panel = view->PopupParent.Get())
                        panels.push_back(panel->WorldRect());
        for (const Weak<SceneObject>& held : Sides)
        {
            const SceneObject* place = held.Get();
            const RectTransform* rect = place ? place->Get<RectTransform>() : nullptr;
            if (!rect)
                continue;
            // With no panel open nothing is covered, and the place's rectangle is not worked out.
            bool covered = false;
            if (!panels.empty())
            {
                const Rect own = rect->WorldRect();
                covered = std::any_of(panels.begin(), panels.end(), [&](const Rect& panel) {
                    return panel.Min().x < own.Max().x && own.Min().x < panel.Max().x && panel.Min().y < own.Max().y &&
                           own.Min().y < panel.Max().y;
                });
            }
            Show(held, !covered);
        }
    }

private:
    Contexts* _contexts = nullptr;

    static void Show(const Weak<SceneObject>& held, bool shown)
    {
        if (SceneObject* target = held.Get(); target && target->ActiveSelf() != shown)
            target->SetActive(shown);
    }
};

} // namespace

void RestaurantUiViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    // Made later in the entry frame than every feature's entities, so the wallets and the buttons' features are there.
    if (CurrencyView* cash = Cash.Get())
        cash->Link(contexts, entity);
    if (CurrencyView* gems = Gems.Get())
        gems->Link(contexts, entity);
    Buttons.Upgrades->Setup(contexts);
    Buttons.Skills->Setup(contexts);
    Buttons.Boost->Setup(contexts);
    Buttons.Buy->Setup(contexts);
    RestaurantExtensions::CreateRestaurantEntity(contexts.game).AddOfferBubbleParent(OfferBubbleParent);
    if (auto* clear = Object().Get<ClearOfStationPopup>())
        clear->Popups = &contexts.game.GetGroup(GameMatcher::StationUpgradePopup());
}

void RestaurantUiViewOld::OnDestroyed(GameEntity& entity)
{
    if (CurrencyView* cash = Cash.Get(); cash && cash->IsBound())
        cash->Cleanup();
    if (CurrencyView* gems = Gems.Get(); gems && gems->IsBound())
        gems->Cleanup();
    Buttons.Upgrades->Cleanup();
    Buttons.Skills->Cleanup();
    Buttons.Boost->Cleanup();
    Buttons.Buy->Cleanup();
    if (auto* clear = Object().Get<ClearOfStationPopup>())
        clear->Popups = nullptr;
    EntityViewOld::OnDestroyed(entity);
}

void BuildRestaurantUiView(SceneObject& root)
{
    auto& view = root.Add<RestaurantUiViewOld>();
    (root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>()).FillParent();

    // Cash at the top centre, the gems beside it.
    SceneObject& balances = root.CreateChild("Balances");
    balances.Add<RectTransform>().FillParent();
    const float gap = kit::Size::Step * 2;
    view.Cash = Counter(balances, "Cash", CurrencyType::Cash, CashWidth, 0);
    view.Gems = Counter(balances, "Gems", CurrencyType::Gems, GemsWidth, (CashWidth + GemsWidth) * 0.5f + gap);

    // Down the left side the offers' bubbles; down the right the shop, the event, the city and the way out of an
    // event.
    SceneObject& sides = root.CreateChild("Sides");
    sides.Add<RectTransform>().FillParent();
    sides.Add<HideOnGameAnyOpenView>();
    RectTransform& bubbles = SidePlaceAt(sides, RestaurantUiViewOld::OfferBubbles, 0, 0, LeftPlaces);
    auto& column = bubbles.Object().Add<ColumnLayout>();
    column.Spacing = kit::Size::Step;
    column.ChildAlignment = {0.5f, 1.0f};
    view.OfferBubbleParent = Weak<SceneObject>(&bubbles.Object());
    SceneObject& shopPlace = SidePlaceAt(sides, RestaurantUiViewOld::ShopButton, 1, 0).Object();
    BeveledViewButton& shop =
        kit::IconButton(shopPlace, "Shop", "ui/icons/shop.svg", kit::Tone::Gems, kit::Size::ButtonHeight);
    auto& shopRect = shop.Object().Require<RectTransform>();
    shopRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    shop.Object().Add<ShopOpenView>().Button = shop;
    SceneObject& eventPlace = SidePlaceAt(sides, RestaurantUiViewOld::EventButton, 1, 1).Object();
    EventPanelViews::BuildEventButton(eventPlace);
    SceneObject& cityPlace = SidePlaceAt(sides, RestaurantUiViewOld::CityButton, 1, 2).Object();
    CityViews::BuildOpenButton(cityPlace);
    SceneObject& exitPlace = SidePlaceAt(sides, RestaurantUiViewOld::ExitButton, 1, 3).Object();
    EventPanelViews::BuildExitButton(exitPlace);

    // The main actions along the bottom.
    SceneObject& bottom = root.CreateChild("Actions");
    auto& rect = bottom.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, ActionsHeight});
    bottom.Add<HideOnGameAnyOpenView>();
    SceneObject& row = kit::Row(bottom);
    row.Require<RectTransform>().FillParent();
    view.Buttons = BuildProgressionButtons(row);
    // The skills bar above them, at the left.
    SceneObject& skills = bottom.CreateChild("SkillBar");
    auto& skillsRect = skills.Add<RectTransform>();
    skillsRect.SetAnchors({0, 1}, {1, 1});
    skillsRect.SetPivot({0, 0});
    skillsRect.SetSizeDelta({-Margin * 2, kit::Size::ButtonHeight});
    skillsRect.SetAnchoredPosition({Margin, SkillBarGap});
    auto& bar = BuildActiveSkillsBar(skills).Object().Require<RectTransform>();
    bar.FillParent();
    auto& clear = root.Add<ClearOfStationPopup>();
    clear.Targets = {Weak<SceneObject>(&row), Weak<SceneObject>(&skills)};
    clear.Sides = {Weak<SceneObject>(&bubbles.Object()), Weak<SceneObject>(&shopPlace), Weak<SceneObject>(&eventPlace),
                   Weak<SceneObject>(&cityPlace), Weak<SceneObject>(&exitPlace)};
}

void StepAsideForStationPopup(SceneObject& screen, std::vector<Weak<SceneObject>> places)
{
    auto& clear = screen.Add<ClearOfStationPopup>();
    clear.Sides = std::move(places);
    clear.FindsPopups = true;
}

InterfaceRoom RestaurantRoom()
{
    return {.Top = TopStrip,
            .Bottom = ActionsHeight + SkillBarGap + kit::Size::ButtonHeight,
            .SideWidth = Margin + SidePlace,
            .LeftDepth = LeftSideTop + SidePlace * LeftPlaces,
            .RightDepth = SidesTop + SidePlace * RightPlaces};
}

} // namespace brindle
