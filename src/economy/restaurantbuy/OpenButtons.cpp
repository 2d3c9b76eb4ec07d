/*
 * Builds the row of four progression buttons and keeps each in step with the entities behind it.
 * The builder makes the scene objects and fills the views' references, so it has to run before a
 * view's Setup, which uses them. Setup drops the old links, listens to the entities and draws the
 * first state; after that the listeners redraw it. Cleanup takes the listeners off again, and
 * Setup calls it first, so a view can be linked anew.
 */
#include "economy/restaurantbuy/OpenButtons.h"

#include "economy/ads/RewardedAdButton.h"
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
#include "framework/popups/ShowWhenNotificationView.h"
#include "framework/time/TimeExtensions.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/tutorial/TutorialViews.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/config/IAdBoostConfig.h"
#include "model/time/Dates.h"

namespace brindle
{

// The shared part of the buttons that stand for one feature. The derived view names the feature,
// opens its panel and may add listeners of its own. Without a feature the button is still wired,
// but Listen is skipped and the badge is hidden.
void FeatureOpenButton::Setup(Contexts& contexts)
{
    // Has to come before Watch: Unlisten needs the old feature, which the watcher still holds
    // here.
    Cleanup();
    _contexts = &contexts;
    GameEntity* feature = FeatureEntity(contexts);
    _feature.Watch(feature, [this] { Show(); });
    if (feature)
        Listen(*feature);
    if (brindle::ShowWhenNotificationView* badge = ShowWhenNotificationView.Get())
    {
        if (feature)
            badge->Init(*feature, contexts);
        else
            badge->Object().SetActive(false);
    }
    // Cleanup leaves the click listener in place, so without this a second Setup would make one
    // click open the panel twice.
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        if (_contexts)
            Open(*_contexts);
    });
    Show();
}

void FeatureOpenButton::Show()
{
    _feature.Show(&Object(), nullptr);
    Shown(_feature.HasNews());
}

// The order matters: Unlisten is handed the entity that the watcher holds, so the watcher is
// released last. With no feature held, Unlisten is skipped.
void FeatureOpenButton::Cleanup()
{
    if (GameEntity* feature = _feature.Feature())
        Unlisten(*feature);
    if (brindle::ShowWhenNotificationView* badge = ShowWhenNotificationView.Get())
        badge->Dispose();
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

// The feature has news exactly while the restaurant is at its best and the price is in hand.
void RestaurantBuyOpenView::Shown(bool buyable)
{
    // Only the colour follows the state. The click listener stays, so a press on the grey button
    // still asks for the buy panel.
    kit::SetButtonColour(Object(), buyable ? kit::FaceColor(kit::Tone::Go) : kit::Palette::Disabled);
}

void RestaurantBuyOpenView::Unlisten(GameEntity&)
{
    if (TutorialView* hint = TutorialHint.Get())
    {
        // Disposing comes with hiding, so that a pointer shown by a running tutorial does not stay
        // above a button that is no longer linked.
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
    // The tutorial may be running already when the button is linked, so that case is handled here
    // instead of waiting for the listener to be called.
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
    // Points the spotlight at this button. The reference is weak, so the spotlight does not own
    // the button's object.
    if (Contexts* contexts = LinkedContexts())
        SpotLightExtensions::GetSpotlight(*contexts).ReplaceTransform(Weak<SceneObject>(&Object()));
}

// Takes the skills that exist at this moment. One created later is not followed until Setup runs
// again.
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

// One unlocked skill is enough to show the button: with three skills of which two are locked it
// shows, with all locked or no skills at all it hides. Skills whose entity is gone or disabled do
// not count.
void ActiveSkillsOpenView::Update()
{
    bool unlocked = false;
    for (const auto& skill : _skills)
        if (const GameEntity* e = skill.Get(); e && e->IsEnabled() && !e->isLocked())
            unlocked = true;
    Object().SetActive(unlocked);
}

// Entities that are gone or disabled are passed over, as there is nothing to detach from them.
// Clearing the list makes a second call do nothing.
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

// One skill's change does not settle whether the button shows, as another may still be unlocked,
// so all of them are gone through again.
void ActiveSkillsOpenView::OnLocked(GameEntity&)
{
    Update();
}
void ActiveSkillsOpenView::OnLockedRemoved(GameEntity&)
{
    Update();
}

// Listens to every part of the boost that Update draws. Without a boost entity the button is still
// wired, and the closing Update hides it.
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
    // The duration multiplier lives on a stat node, not on the boost, so it needs a listener of
    // its own: it scales both the bar's full length and the minutes on the tag.
    if (GameEntity* node = StatTreeExtensions::GetStatNode(contexts.game, StatType::AdBoostDurationMultiplier,
                                                           StatLayerType::Restaurant, 0))
    {
        node->AddTotalMultiplierListener(Weak<ITotalMultiplierListener>(this));
        _durationNode = ecs::Retained<GameEntity>(*node);
    }
    // A click only sets a flag on the boost, and not while the flag is still up, so repeated
    // clicks ask for one reward. The handle is kept so that Cleanup removes just this listener and
    // leaves any others on the rewarded button.
    _click = RewardedAdButton->AddClickListener([this] {
        if (GameEntity* boost = _boost.Get(); boost && boost->IsEnabled() && !boost->isTryGetReward())
            boost->isTryGetReward(true);
    });
    _clicking = true;
    Update();
}

// Without the stat node the durations count unscaled. Needs the contexts, so it may run only after
// Setup has stored them.
double AdBoostView::DurationMultiplier() const
{
    GameContext& game = _contexts->game;
    return StatTreeExtensions::GetStatNode(game, StatType::AdBoostDurationMultiplier, StatLayerType::Restaurant, 0)
               ? StatTreeExtensions::GetTotalMultiplier(game, StatType::AdBoostDurationMultiplier,
                                                        StatLayerType::Restaurant, 0)
               : 1.0;
}

// Redraws everything from the entities' present values, so it can be called after any change and
// in any order. A locked boost hides the button but its texts are still refreshed; without a live
// boost nothing further is read.
void AdBoostView::Update()
{
    const GameEntity* boost = _boost.Get();
    const bool live = boost && boost->IsEnabled();
    Object().SetActive(live && !boost->isLocked());
    if (!live)
        return;
    GameContext& game = _contexts->game;
    const double d = DurationMultiplier();
    const std::int64_t seconds = boost->hasRemainingSeconds() ? boost->remainingSeconds().Value : 0;
    if (UiImage* fill = Fill.Get())
    {
        // The longest time a boost can reach, in seconds, is the full bar. With a maximum of 600
        // and a multiplier of 1.5 that is 900, so 450 seconds left fill half. Without the config
        // it is 0 and the bar stays empty instead of dividing by zero.
        const double longest = game.hasAdBoostConfig() ? d * game.adBoostConfig().Value->MaxBoostDuration() : 0.0;
        // The fill's parent is the whole bar, so its background is hidden together with the fill.
        if (SceneObject* bar = fill->Object().Parent())
            bar->SetActive(boost->isApply());
        kit::SetBarFill(*fill, longest > 0 ? float(double(seconds) / longest) : 0.0f);
    }
    // The button is small: while the boost runs the time left stands where its title stood.
    const bool running = boost->isApply();
    TimerLabel->Object().SetActive(running);
    // A boost can be applied with no seconds left or no remaining time set; the word then stands
    // in for a timer at zero.
    if (running)
        TimerLabel->SetText(seconds > 0 ? TimeExtensions::Format(Dates::FromSeconds(double(seconds)), 2) : "Boosted");
    if (brindle::RewardedAdButton* button = RewardedAdButton.Get())
    {
        button->SetLabel("Boost " + CoinExtension::FormatMultiplier(boost->multiplier().Value,
                                                                    MultiplierFormatType::XMultiplier, 2));
        if (button->RewardedLabel)
            button->RewardedLabel->Object().SetActive(!running);
    }
    if (Text* extra = AdditionalTimeLabel.Get(); extra && game.hasAdBoostConfig())
    {
        // The config gives seconds: a duration of 240 with a multiplier of 1.5 is 360 seconds,
        // shown as 6 minutes.
        const double minutes = d * game.adBoostConfig().Value->BoostDuration() / 60.0;
        extra->SetText("+" + CoinExtension::FormatMultiplier(minutes, MultiplierFormatType::NoMultiplier, 2) + " min");
    }
}

// Each listener is asked for before it is removed, and the references are reset last because the
// removals go through them. The first Setup also passes through here, with nothing linked yet.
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
    if (GameEntity* node = _durationNode.Get(); node && node->IsEnabled() && node->hasTotalMultiplierListener())
        node->RemoveTotalMultiplierListener(*this);
    // The click handle means something only after Setup has stored one, which the flag records.
    if (brindle::RewardedAdButton* button = RewardedAdButton.Get(); button && _clicking)
        button->RemoveClickListener(_click);
    _clicking = false;
    _durationNode.Reset();
    _boost.Reset();
}

// This handler and those below ignore what they are given, as Update reads the values from the
// entities itself.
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
void AdBoostView::OnTotalMultiplier(GameEntity&, double)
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
    // Given both as the layout's preferred width and as the rect's own size. Four buttons take 936
    // units before any spacing.
    button.Object().Require<LayoutElement>().PreferredWidth = width;
    button.Object().Require<RectTransform>().SetSizeDelta({width, kit::Size::ButtonHeight});
    auto& view = button.Object().Add<View>();
    // The boost's button is a rewarded one, which holds the button itself.
    if constexpr (requires { view.Button; })
        view.Button = button;
    return view;
}

// A small cash-coloured tag that sits on the button's top edge.
Text& BoostTag(SceneObject& button)
{
    SceneObject& tag = kit::Part(button, "Extra");
    auto& rect = tag.Require<RectTransform>();
    // Anchored to the middle of the top edge with its pivot in its own centre, so half of the tag
    // stands above the button.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({kit::Size::Step * 14, kit::Size::SmallestText + kit::Size::Step});
    auto& back = tag.Add<UiImage>();
    // A radius of half the tag's height makes its ends fully round.
    back.SetRounded((kit::Size::SmallestText + kit::Size::Step) * 0.5f);
    back.SetTint(kit::Palette::Cash);
    // The tag lies over the button, so it must not catch the presses meant for it.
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

// The time left, over the face where the title stands, hidden until a boost runs.
Text& TimerLine(SceneObject& button)
{
    // Relies on the kit's button having a child called Face; the timer is placed inside it.
    SceneObject& face = *button.Find("Face");
    SceneObject& line = kit::Part(face, "Timer");
    auto& rect = line.Require<RectTransform>();
    rect.FillParent();
    rect.SetOffsetMin({kit::Size::Step * 2, kit::Size::Step});
    rect.SetOffsetMax({-kit::Size::Step * 2, 0});
    Text& text = line.Add<Text>();
    text.SetAutoSize(kit::Size::SmallestText, kit::Size::ButtonText);
    text.SetWrap(false);
    kit::SetTextColour(text, kit::Palette::White);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    line.SetActive(false);
    return text;
}

// A thin bar along the foot of the button's face, hidden until a boost runs.
UiImage& BoostFill(SceneObject& button)
{
    SceneObject& face = *button.Find("Face");
    UiImage& fill = kit::Bar(face, kit::Tone::Cash);
    SceneObject& bar = *fill.Object().Parent();
    // Keeps the face's layout from placing the bar, so that the anchors set below hold.
    bar.Require<LayoutElement>().IgnoreLayout = true;
    auto& rect = bar.Require<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    // The anchors stretch the bar across the face, so the negative width is an inset: three steps
    // narrower in all, one and a half at each side.
    rect.SetSizeDelta({-kit::Size::Step * 3, kit::Size::Step * 1.5f});
    rect.SetAnchoredPosition({0, kit::Size::Step});
    for (UiImage* image : bar.GetAllInChildren<UiImage>())
        image->SetRaycastTarget(false);
    bar.SetActive(false);
    return fill;
}

// The kit's red badge in the button's corner, shown as a dot while the feature has news and nothing is open.
ShowWhenNotificationView& Badge(SceneObject& button)
{
    // The view goes on the badge's outer object, so switching that object off, as Setup does
    // without a feature, hides the whole badge.
    SceneObject& badge = *kit::Badge(button).Object().Parent();
    badge.SetActive(false);
    return badge.Add<ShowWhenNotificationView>();
}

// A pointer that bobs above the button while its tutorial runs, hidden until then.
TutorialView& TutorialHint(SceneObject& button)
{
    SceneObject& hint = button.CreateChild("Hint");
    auto& rect = hint.Add<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot at its foot the pointer stands wholly above the button, one step clear of the
    // top edge.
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
    // The indicator is handed the arrow's rect and not the hint's own, which keeps the place set
    // above.
    hint.Add<TutorialIndicatorView>().ArrowTransform = arrowRect;
    auto& view = hint.Add<TutorialView>();
    hint.SetActive(false);
    return view;
}

} // namespace

// The buttons stand in the row in the order they are made here. The views belong to their scene
// objects, and the result only points at them. None is linked yet: the caller still has to call
// Setup on each.
ProgressionButtons BuildProgressionButtons(SceneObject& row)
{
    ProgressionButtons buttons;
    buttons.Upgrades = &OpenButton<RestaurantUpgradesOpenView>(row, "Upgrades", kit::Tone::Info);
    buttons.Upgrades->ShowWhenNotificationView = Badge(buttons.Upgrades->Object());
    buttons.Skills = &OpenButton<ActiveSkillsOpenView>(row, "Skills", kit::Tone::Gems);
    buttons.Boost = &OpenButton<AdBoostView>(row, "Boost", kit::Tone::Info);
    // Turns the button that OpenButton made into a rewarded one instead of adding a second. This
    // has to come before the corner is moved, which goes through the new view.
    buttons.Boost->RewardedAdButton =
        MakeRewardedButton<RewardedAdButton>(*buttons.Boost->Object().Get<BeveledViewButton>(), "Boost");
    // The tag of the time one more boost adds holds the top edge: the ticket count goes to the lower corner, inside
    // the button's width so that it keeps clear of the next button.
    MoveRewardedCorner(*buttons.Boost->RewardedAdButton->Button(), {1, 0}, {-kit::Size::Step * 6, 0});
    buttons.Boost->TimerLabel = &TimerLine(buttons.Boost->Object());
    buttons.Boost->AdditionalTimeLabel = &BoostTag(buttons.Boost->Object());
    buttons.Boost->Fill = &BoostFill(buttons.Boost->Object());
    buttons.Buy = &OpenButton<RestaurantBuyOpenView>(row, "Next", kit::Tone::Go);
    buttons.Buy->ShowWhenNotificationView = Badge(buttons.Buy->Object());
    buttons.Buy->TutorialHint = TutorialHint(buttons.Buy->Object());
    return buttons;
}

} // namespace brindle
