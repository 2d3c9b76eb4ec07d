#include "simulation/stations/views/StationUpgradePopup.h"

#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IStationConfig.h"
#include "model/config/RestaurantConfig.h"
#include "simulation/stations/StationExtensions.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle
{

namespace
{

constexpr int StarSlots = 5;

Color TierColor(GameContext& game, int tier)
{
    if (!game.hasStationConfig() || game.stationConfig().Value->TierColors().empty())
        return kit::Palette::Cash;
    const IStationConfig& config = *game.stationConfig().Value;
    const int perRow = config.MaxStarCount();
    const int i = perRow > 0 ? (tier - 1) / perRow : 0;
    const auto& colors = config.TierColors();
    return colors[std::size_t(std::clamp(i, 0, int(colors.size()) - 1))];
}

} // namespace

GameEntity* StationUpgradePopupView::Station() const
{
    if (!IsBound() || !Entity().hasAssignedStation())
        return nullptr;
    return Entity().assignedStation().Value.Entity();
}

StationUpgradePopupView::Shown StationUpgradePopupView::Read(GameContext& game, GameEntity& station)
{
    Shown shown;
    shown.Level = station.hasLevel() ? station.level().Value : 0;
    shown.Tier = station.hasTier() ? station.tier().Value : 0;
    shown.Locked = station.isLocked();
    shown.Max = station.isMax();
    shown.Affordable = station.isAffordable();
    shown.Boosted = station.isBoosted();
    shown.Price = station.hasPrice() ? station.price().Value : 0.0;
    const int perRow = game.hasStationConfig() ? game.stationConfig().Value->MaxStarCount() : StarSlots;
    shown.StarCount = std::clamp(perRow, 0, StarSlots);
    if (game.hasBalancing() && station.hasItemType())
    {
        const IBalancing& balancing = *game.balancing().Value;
        const int type = station.itemType().Value;
        shown.SellValue = balancing.GetItemValue(type, shown.Level);
        const double speed =
            station.hasStationIdx()
                ? StatTreeExtensions::GetTotalMultiplier(game, StatType::StationCookingSpeedMultiplier,
                                                         StatLayerType::Station, station.stationIdx().Value)
                : 1.0;
        shown.ProductionTime = balancing.GetItemPrepTime(type) / (speed > 0 ? speed : 1.0);
    }
    return shown;
}

void StationUpgradePopupView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    if (contexts.ui.hasSafeAreaParent())
        if (SceneObject* parent = contexts.ui.safeAreaParent().Value.Get())
            Object().SetParent(parent, false);
    if (auto* rect = Object().Get<RectTransform>())
        rect->FillParent();
    _shown = {};
    GameContext& game = contexts.game;
    if (GameEntity* station = Station())
    {
        if (Text* title = Title.Get(); title && station->hasItemType() && game.hasRestaurantConfig())
            title->SetText(RestaurantConfigExtensions::GetItemConfig(game, station->itemType().Value).Name);
        Show(Read(game, *station));
    }
    auto& engine = Engine();
    if (SceneObject* panel = Panel.Get())
    {
        panel->SetLocalScale(Vector3{0.5f});
        _open.Kill();
        _open = engine.Tweens().Scale(*panel, 1.0f, 0.1f).SetEase(Ease::OutBack);
        _open.SetOwner(*this);
    }
    if (game.hasAudioConfig() && engine.Find<Audio>())
        if (const auto& clip = game.audioConfig().Value->StationPopupSfx(); !clip.Path.empty())
        {
            AudioEntity& sound = contexts.audio.CreateEntity();
            sound.AddAudioClip(GameAssets::Of(engine).Clip(engine, clip));
        }
}

void StationUpgradePopupView::OnUpdate()
{
    if (!IsBound())
        return;
    if (GameEntity* station = Station())
        if (const Shown now = Read(LinkedContexts().game, *station); !(now == _shown))
            Show(now);
}

void StationUpgradePopupView::Show(const Shown& shown)
{
    GameContext& game = LinkedContexts().game;
    if (Text* level = LevelLabel.Get())
        level->SetText(shown.Locked ? "Not open yet" : fmt::format("Level {}", shown.Level + 1));
    const Color tierColor = TierColor(game, shown.Tier);
    // Stars: the tiers reached in the current row, in the row's colour.
    const int inRow = shown.StarCount > 0 && shown.Tier > 0 ? ((shown.Tier - 1) % shown.StarCount) + 1 : 0;
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (UiImage* star = Stars[i].Get())
        {
            star->Object().SetActive(int(i) < shown.StarCount);
            star->SetTint(int(i) < inRow ? tierColor : kit::Palette::Disabled);
        }
    if (UiImage* progress = Progress.Get(); progress && game.hasBalancing())
    {
        const IBalancing& balancing = *game.balancing().Value;
        GameEntity* station = Station();
        const int maxLevel = station && station->hasMaxLevel() ? station->maxLevel().Value : shown.Level;
        float fill = 1.0f;
        if (shown.Locked)
            fill = 0.0f;
        else if (balancing.GetTier(shown.Level) != balancing.GetTier(maxLevel))
        {
            const int from = balancing.GetPreviousTierLevel(shown.Level);
            const int to = balancing.GetNextTierLevel(shown.Level);
            fill = to > from ? float(double(shown.Level + 1 - from) / double(to - from)) : 1.0f;
        }
        progress->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        progress->SetTint(tierColor);
    }
    if (Text* sell = SellValueLabel.Get())
        sell->SetText("Sells for " + CoinExtension::FormatValue(shown.SellValue, true, CurrencyType::Cash));
    if (Text* time = ProductionTimeLabel.Get())
    {
        time->SetText(fmt::format("Ready in {:.1f}s", shown.ProductionTime));
        kit::SetTextColour(*time, shown.Boosted ? kit::Palette::Go : kit::Palette::Ink);
    }
    if (Text* price = PriceLabel.Get())
    {
        if (shown.Max)
            price->SetText("Top level");
        else
            price->SetText(std::string(shown.Locked ? "Open " : "Upgrade ") +
                           CoinExtension::FormatCost(shown.Price, true, CurrencyType::Cash));
    }
    if (BeveledViewButton* buy = BuyButton.Get())
        buy->SetInteractable(!shown.Max && shown.Affordable);
    _shown = shown;
}

void StationUpgradePopupView::Buy()
{
    if (GameEntity* station = Station(); station && !station->isMax())
        station->isTryBuy(true);
}

void StationUpgradePopupView::Close()
{
    if (!IsBound())
        return;
    GameEntity& popup = Entity();
    if (GameEntity* station = Station())
    {
        StationExtensions::SetSelected(*station, false);
        station->isClick(false);
    }
    popup.isDestroyed(true);
}

void StationUpgradePopupView::OnDestroyed(GameEntity& entity)
{
    if (_linkedEntity.Get() != &entity)
        return;
    _open.Kill();
    EntityViewOld::OnDestroyed(entity);
}

void BuildStationUpgradePopup(SceneObject& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.FillParent();
    auto& view = root.Add<StationUpgradePopupView>();
    SceneObject& body = kit::Popup(root, "Station");
    // The floor stays in play around the panel: a tap there closes it or picks another station.
    root.Find("Dim")->SetActive(false);
    SceneObject& panel = kit::PopupPanel(root);
    auto& panelRect = panel.Require<RectTransform>();
    panelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panelRect.SetPivot({0.5f, 0.0f});
    panelRect.SetAnchoredPosition({0.0f, kit::Size::Step * 4});
    view.Panel = panel;
    view.Title = root.Find("Panel/Header/Title")->GetInChildren<Text>(true);

    view.LevelLabel = kit::Title(body, "Level 1");
    SceneObject& stars = kit::Row(body);
    std::shared_ptr<Sprite> star = GameAssets::Of(root.Engine()).Sprite("ui/icons/star.svg");
    for (int i = 0; i < StarSlots; ++i)
        view.Stars.emplace_back(&kit::Icon(stars, star, 72.0f));
    view.Progress = kit::Bar(body, kit::Tone::Cash);
    SceneObject& stats = kit::Inset(body);
    view.SellValueLabel = kit::Paragraph(stats, "");
    view.ProductionTimeLabel = kit::Paragraph(stats, "");
    BeveledViewButton& buy = kit::Button(kit::Row(body), "Upgrade", kit::Tone::Go);
    view.BuyButton = buy;
    view.PriceLabel = buy.Object().GetInChildren<Text>(true);
    BeveledViewButton& close = kit::PopupCloseButton(root);
    view.CloseButton = close;
    Weak<StationUpgradePopupView> handle(&view);
    buy.AddClickListener([handle] {
        if (StationUpgradePopupView* live = handle.Get())
            live->Buy();
    });
    close.AddClickListener([handle] {
        if (StationUpgradePopupView* live = handle.Get())
            live->Close();
    });
}

} // namespace brindle
