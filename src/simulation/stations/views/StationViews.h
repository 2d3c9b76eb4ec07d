#pragma once

#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <memory>

namespace brindle
{

class Material;
class MachineView;
class MeshRenderer;
class ParticleSystem;

// Puts its object on the floor tile of its entity's GridPosition, whenever that changes.
class GridPlacedView : public GameEntityView, public IGridPositionListener
{
protected:
    void Setup() override;
    void Cleanup() override;
    void OnGridPosition(GameEntity&, const Vector2Int& value) override;
};

// A station in the world: its dish sign, the bubble that says it can be afforded, its locked and open looks, and a
// burst of coins with every level.
class StationView final : public GridPlacedView,
                          public IAffordableListener,
                          public IAffordableRemovedListener,
                          public IGameSelectedListener,
                          public IGameSelectedRemovedListener,
                          public ILockedListener,
                          public ILockedRemovedListener,
                          public IHiddenListener,
                          public IHiddenRemovedListener,
                          public IGameLevelListener
{
public:
    Weak<MeshRenderer> IconRenderer;
    Weak<SceneObject> Notification;
    Weak<ParticleSystem> CoinParticles;
    Weak<SceneObject> UnlockedVisual;
    Weak<SceneObject> LockedVisual;

private:
    void Setup() override;
    void Cleanup() override;

    void ShowBubble();
    void ShowLock();
    void OnAffordable(GameEntity&) override { ShowBubble(); }
    void OnAffordableRemoved(GameEntity&) override { ShowBubble(); }
    void OnSelected(GameEntity&) override { ShowBubble(); }
    void OnSelectedRemoved(GameEntity&) override { ShowBubble(); }
    void OnLocked(GameEntity&) override { ShowLock(); }
    void OnLockedRemoved(GameEntity&) override { ShowLock(); }
    void OnHidden(GameEntity&) override;
    void OnHiddenRemoved(GameEntity&) override;
    void OnLevel(GameEntity&, int value) override;

    Tween _punch;
};

// One slot of a station: the station's machine, which works while the slot cooks or grows and glows while the
// station is boosted.
class StationSlotView final : public GridPlacedView,
                              public ICookingListener,
                              public ICookingRemovedListener,
                              public IGrowingListener,
                              public IGrowingRemovedListener,
                              public IUpdateListener,
                              public IBoostedListener,
                              public IBoostedRemovedListener
{
public:
    Weak<SceneObject> MachineParent;
    // Normal, boosted.
    std::shared_ptr<Material> MachineMaterials[2];

    MachineView* Machine() const { return _machine.Get(); }

private:
    void Setup() override;
    void Cleanup() override;

    void Animate();
    void Boost();
    void OnCooking(GameEntity&) override { Animate(); }
    void OnCookingRemoved(GameEntity&) override { Animate(); }
    void OnGrowing(GameEntity&) override { Animate(); }
    void OnGrowingRemoved(GameEntity&) override { Animate(); }
    void OnUpdate(GameEntity&) override { Animate(); }
    void OnBoosted(GameEntity&) override { Boost(); }
    void OnBoostedRemoved(GameEntity&) override { Boost(); }

    ecs::Retained<GameEntity> _station;
    Weak<MachineView> _machine;
};

// A selected station leans towards the camera for a moment.
class StationSelectedView final : public GameEntityView, public IGameSelectedListener
{
private:
    void Setup() override;
    void Cleanup() override;
    void OnSelected(GameEntity&) override { Punch(); }
    void Punch();

    Tween _punch;
};

// A counter: only where it stands.
class CounterView final : public GridPlacedView
{};

// The bubble's own animation: it pops in when shown, then gives a little wiggle every two seconds.
class NotificationBubbleBehaviour final : public Behaviour
{
public:
    void SetActive(bool value);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _animation.Pause(); }
    void OnDestroyed() override { _animation.Kill(); }

    Quaternion _restRotation = NoRotation;
    Vector3 _restScale{1.0f};
    Sequence _animation;
};

// The rotation that looks along forward with up as its up: a model's +y goes to up.
Quaternion LookRotation(Vector3 forward, Vector3 up);

} // namespace brindle
