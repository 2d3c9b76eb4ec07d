#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "framework/buttons/FeatureWatcher.h"
#include "framework/buttons/IButton.h"
#include "generated/GameListeners.h"

#include <functional>
#include <vector>

namespace brindle
{

class Contexts;
class SceneObject;
class ShowWhenNotificationView;
class RewardedAdButton;
class ViewButton;
class Text;
class TutorialView;
class UiImage;

// A button of the restaurant's panel that opens one of the progression's panels. It shows while its feature entity
// is not Locked, with a badge while that entity has Notification; the panel that holds it sets it up on entry.
class FeatureOpenButton : public Behaviour
{
public:
    Weak<ViewButton> Button;
    // The badge over the button's corner.
    Weak<brindle::ShowWhenNotificationView> ShowWhenNotificationView;

    void Setup(Contexts& contexts);
    void Cleanup();

protected:
    virtual GameEntity* FeatureEntity(Contexts& contexts) const = 0;
    virtual void Open(Contexts& contexts) = 0;
    // Called with the feature entity once it is heard, and again as the button lets it go.
    virtual void Listen(GameEntity&) {}
    virtual void Unlisten(GameEntity&) {}
    // Called whenever the button has been shown or hidden, with whether its feature has news.
    virtual void Shown(bool) {}
    Contexts* LinkedContexts() const { return _contexts; }

private:
    void Show();

    Contexts* _contexts = nullptr;
    FeatureWatcher _feature;
};

// Opens the next restaurant's panel: green once the next restaurant can be bought, grey until then. While the first
// restaurant teaches buying the next one, a pointer bobs over it.
class RestaurantBuyOpenView final : public FeatureOpenButton
{
public:
    Weak<TutorialView> TutorialHint;

protected:
    GameEntity* FeatureEntity(Contexts& contexts) const override;
    void Open(Contexts& contexts) override;
    void Listen(GameEntity& feature) override;
    void Unlisten(GameEntity& feature) override;
    void Shown(bool buyable) override;
};

// Opens the upgrades list. While the first purchase is being taught, the tutorial's spotlight shines on it.
class RestaurantUpgradesOpenView final : public FeatureOpenButton, public ITutorialListener
{
public:
    void OnTutorial(GameEntity& entity) override;

protected:
    GameEntity* FeatureEntity(Contexts& contexts) const override;
    void Open(Contexts& contexts) override;
    void Listen(GameEntity& feature) override;
    void Unlisten(GameEntity& feature) override;
};

// Opens the skills popup; shown while at least one skill can be used here.
class ActiveSkillsOpenView final : public Behaviour, public ILockedListener, public ILockedRemovedListener
{
public:
    Weak<ViewButton> Button;

    void Setup(Contexts& contexts);
    void Cleanup();

    void OnLocked(GameEntity& entity) override;
    void OnLockedRemoved(GameEntity& entity) override;

private:
    void Update();

    Contexts* _contexts = nullptr;
    std::vector<ecs::Retained<GameEntity>> _skills;
};

// The sales boost's button: "Boost x2" to watch for it, the time left while it runs. Shown while the boost is
// offered here; a tap asks for the reward through its rewarded button (a ticket, or a video).
class AdBoostView final : public Behaviour,
                          public ILockedListener,
                          public ILockedRemovedListener,
                          public IApplyListener,
                          public IApplyRemovedListener,
                          public IRemainingSecondsListener,
                          public IMultiplierListener,
                          public ITotalMultiplierListener
{
public:
    Weak<brindle::RewardedAdButton> RewardedAdButton;
    // The time left while the boost runs, in the place of the button's label.
    Weak<Text> TimerLabel;
    // The time that one more boost adds, on a tag at the button's top.
    Weak<Text> AdditionalTimeLabel;
    // While the boost runs: what is left of the longest boost there can be, along the button's foot.
    Weak<UiImage> Fill;

    void Setup(Contexts& contexts);
    void Cleanup();

    void OnLocked(GameEntity& entity) override;
    void OnLockedRemoved(GameEntity& entity) override;
    void OnApply(GameEntity& entity) override;
    void OnApplyRemoved(GameEntity& entity) override;
    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void OnMultiplier(GameEntity& entity, double value) override;
    void OnTotalMultiplier(GameEntity& entity, double value) override;

private:
    void Update();
    // The boost duration bonus, 1 where the restaurant has no such node.
    double DurationMultiplier() const;

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _boost;
    // The boost duration bonus, which the time one more boost adds follows.
    ecs::Retained<GameEntity> _durationNode;
    IButton::ListenerId _click = 0;
    bool _clicking = false;
};

// The progression's buttons in a row of the restaurant's panel.
struct ProgressionButtons
{
    RestaurantUpgradesOpenView* Upgrades = nullptr;
    ActiveSkillsOpenView* Skills = nullptr;
    AdBoostView* Boost = nullptr;
    RestaurantBuyOpenView* Buy = nullptr;
};
ProgressionButtons BuildProgressionButtons(SceneObject& row);

} // namespace brindle
