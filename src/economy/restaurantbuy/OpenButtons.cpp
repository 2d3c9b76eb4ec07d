#include "economy/restaurantbuy/OpenButtons.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/skills/ActiveSkillsViews.h"
#include "economy/stats/StatTreeExtensions.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/time/TimeExtensions.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/tutorial/TutorialViews.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/IAdBoostConfig.h"
#include "model/time/Dates.h"

namespace brindle
{

void FeatureOpenButton::Setup(Contexts& contexts)
{
    Cleanup();
    _contexts = &contexts;
    GameEntity* feature = FeatureEntity(contexts);
    _feature.Watch(feature, [this] { _feature.Show(&Object(), Badge.Get()); });
    if (feature)
        Listen(*feature);
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        if (_contexts)
            Open(*_contexts);
    });
    _feature.Show(&Object(), Badge.Get());
}

void FeatureOpenButton::Cleanup()
{
    if (GameEntity* feature = _feature.Feature())
        Unlisten(*feature);
    _feature.Release();
}

GameEntity* RestaurantBuyOpenView::FeatureEntity(Contexts& contexts) const
{
    return contexts.game.restaurantBuyFeatureEntity();
}

void RestaurantBuyOpenView::Open(Contexts& contexts)
{
    RestaurantBuyExtensions::OpenBuyPanel(contexts);
}

void RestaurantBuyOpenView::Listen(GameEntity& feature)
{
    if (TutorialView* hint = TutorialHint.Get())
        hint->Init(feature);
}

void RestaurantBuyOpenView::Unlisten(GameEntity&)
{
    if (TutorialView* hint = TutorialHint.Get())
    {
        hint->Dispose();
        hint->Object().SetActive(false);
    }
}

GameEntity* RestaurantUpgradesOpenView::FeatureEntity(Contexts& contexts) const
{
    return contexts.game.restaurantUpgradeFeatureEntity();
}

void RestaurantUpgradesOpenView::Open(Contexts& contexts)
{
    RestaurantUpgradesExtensions::OpenUpgrades(contexts);
}

void RestaurantUpgradesOpenView::Listen(GameEntity& feature)
{
    feature.AddTutorialListener(Weak<ITutorialListener>(this));
    if (feature.isTutorial())
        OnTutorial(feature);
}

void RestaurantUpgradesOpenView::Unlisten(GameEntity& feature)
{
    if (feature.hasTutorialListener())
        feature.RemoveTutorialListener(*this);
}

void RestaurantUpgradesOpenView::OnTutorial(GameEntity&)
{
    if (Contexts* contexts = LinkedContexts())
        SpotLightExtensions::GetSpotlight(*contexts).ReplaceTransform(Weak<SceneObject>(&Object()));
}

void ActiveSkillsOpenView::Setup(Contexts& contexts)
{
    Cleanup();
    _contexts = &contexts;
    for (GameEntity& skill : contexts.game.GetGroup(GameMatcher::ActiveSkill()).GetEntities())
    {
        _skills.emplace_back(skill);
        skill.AddLockedListener(Weak<ILockedListener>(this));
        skill.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    }
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        if (_contexts)
            ActiveSkillsPopupExtensions::OpenSkillMenu(*_contexts);
    });
    Update();
}

void ActiveSkillsOpenView::Update()
{
    bool unlocked = false;
    for (const auto& skill : _skills)
        if (const GameEntity* e = skill.Get(); e && e->IsEnabled() && !e->isLocked())
            unlocked = true;
    Object().SetActive(unlocked);
}

void ActiveSkillsOpenView::Cleanup()
{
    for (const auto& skill : _skills)
        if (GameEntity* e = skill.Get(); e && e->IsEnabled())
        {
            if (e->hasLockedListener())
                e->RemoveLockedListener(*this);
            if (e->hasLockedRemovedListener())
                e->RemoveLockedRemovedListener(*this);
        }
    _skills.clear();
}

void ActiveSkillsOpenView::OnLocked(GameEntity&)
{
    Update();
}
void ActiveSkillsOpenView::OnLockedRemoved(GameEntity&)
{
    Update();
}

void AdBoostView::Setup(Contexts& contexts)
{
    Cleanup();
    _contexts = &contexts;
    if (GameEntity* boost = contexts.game.adBoostEntity())
    {
        _boost = ecs::Retained<GameEntity>(*boost);
        boost->AddLockedListener(Weak<ILockedListener>(this));
        boost->AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
        boost->AddApplyListener(Weak<IApplyListener>(this));
        boost->AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
        boost->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
        boost->AddMultiplierListener(Weak<IMultiplierListener>(this));
    }
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        if (GameEntity* boost = _boost.Get(); boost && boost->IsEnabled() && !boost->isTryGetReward())
            boost->isTryGetReward(true);
    });
    Update();
}

void AdBoostView::Update()
{
    const GameEntity* boost = _boost.Get();
    const bool live = boost && boost->IsEnabled();
    Object().SetActive(live && !boost->isLocked());
    if (!live)
        return;
    if (boost->isApply())
    {
        const std::int64_t seconds = boost->hasRemainingSeconds() ? boost->remainingSeconds().Value : 0;
        TimerLabel->SetText(seconds > 0 ? TimeExtensions::Format(Dates::FromSeconds(double(seconds)), 2) : "Boosted");
    }
    else
        TimerLabel->SetText(CoinExtension::FormatRewardedTitle(
            "Boost " + CoinExtension::FormatMultiplier(boost->multiplier().Value, MultiplierFormatType::XMultiplier, 2),
            _contexts && _contexts->game.hasAdTickets()));
    if (Text* extra = AdditionalTimeLabel.Get(); extra && _contexts && _contexts->game.hasAdBoostConfig())
    {
        GameContext& game = _contexts->game;
        const double d =
            StatTreeExtensions::GetStatNode(game, StatType::AdBoostDurationMultiplier, StatLayerType::Restaurant, 0)
                ? StatTreeExtensions::GetTotalMultiplier(game, StatType::AdBoostDurationMultiplier,
                                                         StatLayerType::Restaurant, 0)
                : 1.0;
        const double minutes = d * game.adBoostConfig().Value->BoostDuration() / 60.0;
        extra->SetText("+" + CoinExtension::FormatMultiplier(minutes, MultiplierFormatType::NoMultiplier, 2) + " min");
    }
}

void AdBoostView::Cleanup()
{
    if (GameEntity* boost = _boost.Get(); boost && boost->IsEnabled())
    {
        if (boost->hasLockedListener())
            boost->RemoveLockedListener(*this);
        if (boost->hasLockedRemovedListener())
            boost->RemoveLockedRemovedListener(*this);
        if (boost->hasApplyListener())
            boost->RemoveApplyListener(*this);
        if (boost->hasApplyRemovedListener())
            boost->RemoveApplyRemovedListener(*this);
        if (boost->hasRemainingSecondsListener())
            boost->RemoveRemainingSecondsListener(*this);
        if (boost->hasMultiplierListener())
            boost->RemoveMultiplierListener(*this);
    }
    _boost.Reset();
}

void AdBoostView::OnLocked(GameEntity&)
{
    Update();
}
void AdBoostView::OnLockedRemoved(GameEntity&)
{
    Update();
}
void AdBoostView::OnApply(GameEntity&)
{
    Update();
}
void AdBoostView::OnApplyRemoved(GameEntity&)
{
    Update();
}
void AdBoostView::OnRemainingSeconds(GameEntity&, std::int64_t)
{
    Update();
}
void AdBoostView::OnMultiplier(GameEntity&, double)
{
    Update();
}

namespace
{

template <class View>
View& OpenButton(SceneObject& row, std::string_view label, kit::Tone tone)
{
    BeveledViewButton& button = kit::Button(row, label, tone);
    // Four of them fit side by side on a portrait screen.
    const float width = 234.0f;
    button.Object().Require<LayoutElement>().PreferredWidth = width;
    button.Object().Require<RectTransform>().SetSizeDelta({width, kit::Size::ButtonHeight});
    auto& view = button.Object().Add<View>();
    view.Button = button;
    return view;
}

// A small cash-coloured tag that sits on the button's top edge.
Text& BoostTag(SceneObject& button)
{
    SceneObject& tag = kit::Part(button, "Extra");
    auto& rect = tag.Require<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({kit::Size::Step * 14, kit::Size::SmallestText + kit::Size::Step});
    auto& back = tag.Add<UiImage>();
    back.SetRounded((kit::Size::SmallestText + kit::Size::Step) * 0.5f);
    back.SetTint(kit::Palette::Cash);
    back.SetRaycastTarget(false);
    SceneObject& line = kit::Part(tag, "Label");
    line.Require<RectTransform>().FillParent();
    Text& text = line.Add<Text>();
    text.SetAutoSize(kit::Size::SmallestText * 0.8f, kit::Size::SmallestText);
    text.SetWrap(false);
    kit::SetTextColour(text, kit::Palette::Ink);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    return text;
}

// The kit's red badge in the button's corner, shown as a dot while the feature has news.
SceneObject& Badge(SceneObject& button)
{
    return *kit::Badge(button).Object().Parent();
}

// A pointer that bobs above the button while its tutorial runs, hidden until then.
TutorialView& TutorialHint(SceneObject& button)
{
    SceneObject& hint = button.CreateChild("Hint");
    auto& rect = hint.Add<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({kit::Size::ButtonHeight, kit::Size::ButtonHeight});
    rect.SetAnchoredPosition({0, kit::Size::Step});
    SceneObject& arrow = hint.CreateChild("Arrow");
    auto& arrowRect = arrow.Add<RectTransform>();
    arrowRect.FillParent();
    auto& image = arrow.Add<UiImage>();
    image.SetSprite(GameAssets::Of(button.Engine()).Sprite("ui/icons/pointer.svg"));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    hint.Add<TutorialIndicatorView>().ArrowTransform = arrowRect;
    auto& view = hint.Add<TutorialView>();
    hint.SetActive(false);
    return view;
}

} // namespace

ProgressionButtons BuildProgressionButtons(SceneObject& row)
{
    ProgressionButtons buttons;
    buttons.Upgrades = &OpenButton<RestaurantUpgradesOpenView>(row, "Upgrades", kit::Tone::Info);
    buttons.Upgrades->Badge = Badge(buttons.Upgrades->Object());
    buttons.Skills = &OpenButton<ActiveSkillsOpenView>(row, "Skills", kit::Tone::Gems);
    buttons.Boost = &OpenButton<AdBoostView>(row, "Boost", kit::Tone::Info);
    buttons.Boost->TimerLabel = buttons.Boost->Object().Find("Face/Label")->Get<Text>();
    buttons.Boost->AdditionalTimeLabel = &BoostTag(buttons.Boost->Object());
    buttons.Buy = &OpenButton<RestaurantBuyOpenView>(row, "Next", kit::Tone::Go);
    buttons.Buy->Badge = Badge(buttons.Buy->Object());
    buttons.Buy->TutorialHint = TutorialHint(buttons.Buy->Object());
    return buttons;
}

} // namespace brindle
