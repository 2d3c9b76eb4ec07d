/*
 * Shows the pending idle cash and turns a tap on one of its two buttons into a flag on the cash
 * entity. Setup listens to the popup's own UI entity; OnOpen then attaches to the current idle
 * cash entity and fills in the labels. The popup pays nothing itself: Collect sets a flag, other
 * systems do the work, and the Collect or destroyed event that comes back closes it. Release
 * undoes the attachment and has to run before another entity is followed or the view is cleaned
 * up.
 */
#include "economy/idle/IdleCashPopup.h"

#include "economy/ads/RewardedAdButton.h"
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/time/TimeExtensions.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/IIdleConfig.h"
#include "model/time/Dates.h"

#include <fmt/format.h>

namespace brindle
{

namespace
{

// The same multiplier that IdleCashSystem uses for its cap, so that the longest time shown here
// matches the longest time paid.
double DurationMultiplier(GameContext& game)
{
    return StatTreeExtensions::GetTotalMultiplier(game, StatType::IdleDurationMultiplier, StatLayerType::Restaurant, 0);
}

// The spans' texts end in a blank.
std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

void IdleCashPopup::Setup()
{
    Object().SetActive(false);
    UiEntity& entity = Entity();
    entity.AddUiOpenListener(Weak<IUiOpenListener>(this));
    entity.AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    CollectButton->AddClickListener([this] { Collect(false); });
    CollectRewardedButton->AddClickListener([this] { Collect(true); });
    GameContext& game = LinkedContexts().game;
    const float multiplier = game.hasIdleConfig() ? game.idleConfig().Value->IdleRewardedMultiplier() : 1.0f;
    // Two significant digits without trailing zeros: 3.0 reads "Collect x3" and 2.5 reads "Collect
    // x2.5". Without a config it reads "Collect x1".
    CollectRewardedButton->SetLabel(fmt::format("Collect x{:.2g}", multiplier));
    // The entity may have been opened before the listeners were added, in which case no event
    // would follow and the popup would stay hidden.
    if (entity.isOpen())
        OnOpen(entity);
}

void IdleCashPopup::OnOpen(UiEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
    GameContext& game = LinkedContexts().game;
    GameEntity* idle = game.idleCashEntity();
    // When the popup already follows this entity it just refreshes, as going on would add its
    // listeners a second time.
    if (!idle || _idleCash.Get() == idle)
    {
        if (idle)
            Show(idle->idleCash().Value);
        return;
    }
    // Must come before the new entity is stored, because Release finds the old listeners through
    // _idleCash.
    Release();
    _idleCash = ecs::Retained<GameEntity>(*idle);
    idle->AddIdleCashListener(Weak<IIdleCashListener>(this));
    idle->AddCollectListener(Weak<ICollectListener>(this));
    idle->AddGameDestroyedListener(Weak<IGameDestroyedListener>(this));
    Show(idle->idleCash().Value);
}

void IdleCashPopup::OnOpenRemoved(UiEntity&)
{
    Object().SetActive(false);
}

GameEntity* IdleCashPopup::Pending() const
{
    // The retained entity can outlive its cash, so holding it is not enough: the amount must still
    // be there, and neither the destroyed nor the Collect flag may be set.
    GameEntity* idle = _idleCash.Get();
    return idle && idle->hasIdleCash() && !idle->isDestroyed() && !idle->isCollect() ? idle : nullptr;
}

void IdleCashPopup::Collect(bool rewarded)
{
    // A second tap while the popup closes, or one on cash that a finished event took away, finds nothing to pay.
    GameEntity* idle = Pending();
    if (!idle)
    {
        Close();
        return;
    }
    // The rewarded path only asks for the reward. The amount grows and is collected once the
    // entity gets its Claim flag; until then the popup stays open and the cash stays pending.
    if (rewarded)
        idle->isTryGetReward(true);
    else
        idle->isCollect(true);
}

void IdleCashPopup::Show(double value)
{
    GameContext& game = LinkedContexts().game;
    IdleCashLabel->SetText(CoinExtension::FormatValue(value, true, CurrencyType::Cash));
    const double duration = _idleCash && _idleCash->hasIdleDuration() ? double(_idleCash->idleDuration().Value) : 0.0;
    const double durationMultiplier = DurationMultiplier(game);
    const double most =
        durationMultiplier * (game.hasIdleConfig() ? double(game.idleConfig().Value->MaxIdleDuration()) : 0.0);
    IdleDurationLabel->SetText(Trimmed(TimeExtensions::FormatFractional(Dates::FromSeconds(duration))) + "/" +
                               Trimmed(TimeExtensions::FormatFractional(Dates::FromSeconds(most))));
    // With a longest time of 7200 s and a multiplier of 1.5, 5400 s away fills 5400 / 10800 = half
    // of the bar. A longest time of zero leaves it empty instead of dividing by zero.
    kit::SetBarFill(*DurationProgressBar, most > 0 ? float(duration / most) : 0.0f);
    // This is the idle bonus alone. The amount above also contains the sale multiplier, which gets
    // no counter of its own.
    const double valueMultiplier =
        StatTreeExtensions::GetTotalMultiplier(game, StatType::IdleValueMultiplier, StatLayerType::Restaurant, 0);
    ValueMultiplierParent->SetActive(valueMultiplier > 1);
    ValueMultiplierLabel->SetText(
        CoinExtension::FormatMultiplier(valueMultiplier, MultiplierFormatType::XMultiplier, 2));
    DurationMultiplierParent->SetActive(durationMultiplier > 1);
    DurationMultiplierLabel->SetText(
        CoinExtension::FormatMultiplier(durationMultiplier, MultiplierFormatType::XMultiplier, 2));
    // The row that holds both counters is hidden when neither has a bonus to show, so that it
    // leaves no empty line.
    if (SceneObject* row = ValueMultiplierParent->Parent())
        row->SetActive(valueMultiplier > 1 || durationMultiplier > 1);
}

void IdleCashPopup::OnIdleCash(GameEntity&, double value)
{
    Show(value);
}

void IdleCashPopup::OnCollect(GameEntity&)
{
    Close();
}

void IdleCashPopup::OnDestroyed(GameEntity&)
{
    Close();
}

void IdleCashPopup::Release()
{
    // Retaining keeps the object reachable after the entity has been disabled, so it is checked
    // before its listeners are touched. Each listener component is checked too, as it may already
    // have been removed.
    if (GameEntity* idle = _idleCash.Get(); idle && idle->IsEnabled())
    {
        if (idle->hasIdleCashListener())
            idle->RemoveIdleCashListener(*this);
        if (idle->hasCollectListener())
            idle->RemoveCollectListener(*this);
        if (idle->hasGameDestroyedListener())
            idle->RemoveGameDestroyedListener(*this);
    }
    _idleCash.Reset();
}

void IdleCashPopup::Close()
{
    // Letting go first means that no further event of the cash reaches a closing popup. Calling
    // Close again does no harm, since Release finds nothing the second time.
    Release();
    if (IsBound() && Entity().IsEnabled())
        Entity().isOpen(false);
    // Hides the popup even when there is no bound or enabled entity whose Open flag could do it.
    Object().SetActive(false);
}

void IdleCashPopup::Cleanup()
{
    // These listeners sit on the cash entity, which the base class does not know about, so they
    // have to be removed here.
    Release();
    UiEntityView::Cleanup();
}

void BuildIdleCashPopup(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<IdleCashPopup>();
    auto& body = kit::Popup(root, "Welcome back!");
    // The earnings are taken with one of the two buttons: a cross that did nothing, or let them go, would be worse.
    kit::PopupCloseButton(root).Object().SetActive(false);
    kit::Paragraph(body, "Your cooks kept the kitchen busy while you were away.");
    view.IdleCashLabel = kit::Figure(body, "0", kit::Palette::Ink);
    view.DurationProgressBar = kit::Bar(body, kit::Tone::Cash);
    view.IdleDurationLabel = kit::Paragraph(body, "");
    // The multipliers that stats give: a coin over the earnings', a clock over the longest time paid.
    GameAssets* assets = root.Engine().Find<GameAssets>();
    // Show hides this row through the parent of the value counter, so that counter has to stay a
    // direct child of it.
    auto& multipliers = kit::Row(body);
    multipliers.SetName("Multipliers");
    const kit::CounterParts value = kit::Counter(multipliers, "ValueMultiplier", 220);
    if (assets)
        value.Icon.SetSprite(assets->Sprite("icons/currency/cash.svg"));
    view.ValueMultiplierLabel = value.Amount;
    view.ValueMultiplierParent = value.Root;
    const kit::CounterParts duration = kit::Counter(multipliers, "DurationMultiplier", 220);
    if (assets)
        duration.Icon.SetSprite(assets->Sprite("ui/icons/clock.svg"));
    view.DurationMultiplierLabel = duration.Amount;
    view.DurationMultiplierParent = duration.Root;
    auto& row = kit::Row(body);
    view.CollectButton = kit::SmallButton(row, "Collect", kit::Tone::Go);
    // The text is a first value: Setup replaces it with the multiplier from the config.
    view.CollectRewardedButton = MakeRewardedButton<RewardedAdUiButton>(
        kit::SmallButton(row, "Collect x3", kit::Tone::Info), "Collect x3", &root);
}

} // namespace brindle
