#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "framework/buttons/FeatureWatcher.h"
#include "generated/GameListeners.h"

#include <functional>
#include <vector>

namespace brindle
{

class Contexts;
class SceneObject;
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
    Weak<SceneObject> Badge;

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
// offered here; a tap asks for the reward (a ticket, or a video). It takes taps while the player holds a ticket or a
// video is ready, and greys out otherwise.
class AdBoostView final : public Behaviour,
                          public ILockedListener,
                          public ILockedRemovedListener,
                          public IApplyListener,
                          public IApplyRemovedListener,
                          public IRemainingSecondsListener,
                          public IMultiplierListener,
                          public IAnyAdTicketsListener,
                          public IAnyAdTicketsRemovedListener,
                          public IAnyRewardedAdStateListener,
                          public ITotalMultiplierListener
{
public:
    Weak<ViewButton> Button;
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
    void OnAnyAdTickets(GameEntity& entity, int value) override;
    void OnAnyAdTicketsRemoved(GameEntity& entity) override;
    void OnAnyRewardedAdState(GameEntity& entity, const RewardedAdState& value) override;
    void OnTotalMultiplier(GameEntity& entity, double value) override;

private:
    void Update();

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _boost;
    // Holds the listeners for any entity's tickets and video state; it goes with the restaurant.
    ecs::Retained<GameEntity> _listeners;
    // The boost duration bonus, which the time one more boost adds follows.
    ecs::Retained<GameEntity> _durationNode;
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
