/*
 * Drives the world objects of stations, slots and the notification bubble from entity state. Each
 * view's Setup subscribes to its entity and then applies the state already there; later
 * notifications run into the same small refresh methods, which read the entity again rather than
 * trust the event. Cleanup undoes the subscriptions while the entity is still enabled, stops
 * tweens and passes on to the base class. The bubble is separate: it holds one reusable animation
 * that starts over whenever its object is enabled, so the station view only has to switch it on or
 * off.
 */
#include "simulation/stations/views/StationViews.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/Rotations.h"
#include "model/Runtime.h"
#include "model/config/RestaurantConfig.h"
#include "model/views/ModelIcons.h"
#include "world/machines/MachineView.h"

namespace brindle
{

void GridPlacedView::Setup()
{
    Entity().AddGridPositionListener(Weak<IGridPositionListener>(this));
    // A position set before this view subscribed is applied by a direct call, so placement doesn't
    // wait for the next change.
    if (Entity().hasGridPosition())
        OnGridPosition(Entity(), Entity().gridPosition().Value);
}

void GridPlacedView::Cleanup()
{
    // Listeners are taken off only while the entity is enabled; the derived views keep to the same
    // guard and call this method last.
    if (Entity().IsEnabled())
        Entity().RemoveGridPositionListener(*this);
    GameEntityView::Cleanup();
}

// Grid cells map one to one to world units on the floor plane: cell (3, 5) puts the object at (3,
// 5, 0).
void GridPlacedView::OnGridPosition(GameEntity&, const Vector2Int& value)
{
    Object().SetPosition({float(value.x), float(value.y), 0.0f});
}

void StationView::Setup()
{
    GridPlacedView::Setup();
    GameEntity& station = Entity();
    station.AddAffordableListener(Weak<IAffordableListener>(this));
    station.AddAffordableRemovedListener(Weak<IAffordableRemovedListener>(this));
    station.AddGameSelectedListener(Weak<IGameSelectedListener>(this));
    station.AddGameSelectedRemovedListener(Weak<IGameSelectedRemovedListener>(this));
    station.AddLockedListener(Weak<ILockedListener>(this));
    station.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    station.AddHiddenListener(Weak<IHiddenListener>(this));
    station.AddHiddenRemovedListener(Weak<IHiddenRemovedListener>(this));
    station.AddGameLevelListener(Weak<IGameLevelListener>(this));
    GameContext& game = LinkedContexts().game;
    // The sign gets its picture once, here, and only if the station has an item type and the
    // restaurant's config is present.
    if (MeshRenderer* icon = IconRenderer.Get(); icon && station.hasItemType() && game.hasRestaurantConfig())
    {
        const ItemConfig& item = RestaurantConfigExtensions::GetItemConfig(game, station.itemType().Value);
        std::shared_ptr<Sprite> sprite = ModelIcons::Dish(Engine(), item);
        icon->OwnMaterial().SetTexture("_Texture", sprite ? sprite->TextureFor({256, 256}) : nullptr);
        // A dish without a sprite has its texture cleared and the icon's object switched off, so
        // no blank sign shows.
        icon->Object().SetActive(sprite != nullptr);
    }
    ShowBubble();
    ShowLock();
    Object().SetActive(!station.isHidden());
}

void StationView::Cleanup()
{
    GameEntity& station = Entity();
    if (station.IsEnabled())
    {
        station.RemoveAffordableListener(*this);
        station.RemoveAffordableRemovedListener(*this);
        station.RemoveGameSelectedListener(*this);
        station.RemoveGameSelectedRemovedListener(*this);
        station.RemoveLockedListener(*this);
        station.RemoveLockedRemovedListener(*this);
        station.RemoveHiddenListener(*this);
        station.RemoveHiddenRemovedListener(*this);
        station.RemoveGameLevelListener(*this);
    }
    _punch.Kill();
    GridPlacedView::Cleanup();
}

// Four notifications end here, affordable and selected, each added or removed, because the bubble
// depends on both: it shows for an affordable station until that station is selected, and returns
// on deselection if it is still affordable.
void StationView::ShowBubble()
{
    if (SceneObject* bubble = Notification.Get())
    {
        const bool shown = Entity().isAffordable() && !Entity().isSelected();
        if (auto* behaviour = bubble->Get<NotificationBubbleBehaviour>())
            behaviour->SetActive(shown);
        else
            bubble->SetActive(shown);
    }
}

void StationView::ShowLock()
{
    const bool locked = Entity().isLocked();
    if (SceneObject* visual = LockedVisual.Get())
        visual->SetActive(locked);
    if (SceneObject* visual = UnlockedVisual.Get())
        visual->SetActive(!locked);
}

void StationView::OnHidden(GameEntity&)
{
    Object().SetActive(false);
}

void StationView::OnHiddenRemoved(GameEntity&)
{
    Object().SetActive(true);
}

// Emits eight coins, then punches the sign, which is the parent of the icon's object; the icon
// must therefore have a parent.
void StationView::OnLevel(GameEntity&, int)
{
    if (ParticleSystem* coins = CoinParticles.Get())
        coins->Emit(8);
    _punch.Kill();
    if (MeshRenderer* icon = IconRenderer.Get())
    {
        SceneObject& sign = *icon->Object().Parent();
        // A punch killed halfway leaves the sign at an odd scale. Resetting to 1 first keeps quick
        // successive levels from adding up to a lasting distortion.
        sign.SetLocalScale(Vector3{1.0f});
        auto& engine = Engine();
        _punch = engine.Tweens().PunchScale(sign, {0.1f, 0.1f, 0.0f}, 0.2f, 10, 1.0f);
    }
}

void StationSlotView::Setup()
{
    GridPlacedView::Setup();
    GameEntity& slot = Entity();
    slot.AddCookingListener(Weak<ICookingListener>(this));
    slot.AddCookingRemovedListener(Weak<ICookingRemovedListener>(this));
    slot.AddGrowingListener(Weak<IGrowingListener>(this));
    slot.AddGrowingRemovedListener(Weak<IGrowingRemovedListener>(this));
    slot.AddUpdateListener(Weak<IUpdateListener>(this));
    GameEntity* station = slot.hasAssignedStation() ? slot.assignedStation().Value.Entity() : nullptr;
    if (station)
    {
        // The station is kept so that Cleanup removes the boost listeners from the very entity
        // they were added to, whatever the slot is assigned to by then.
        _station = ecs::Retained<GameEntity>(*station);
        station->AddBoostedListener(Weak<IBoostedListener>(this));
        station->AddBoostedRemovedListener(Weak<IBoostedRemovedListener>(this));
    }
    GameContext& game = LinkedContexts().game;
    SceneObject* parent = MachineParent.Get();
    if (station && parent && station->hasItemType() && game.hasRestaurantConfig())
    {
        const ItemConfig& item = RestaurantConfigExtensions::GetItemConfig(game, station->itemType().Value);
        if (!item.MachineTemplate.IsEmpty())
        {
            auto& engine = Engine();
            SceneObject& machine = engine.Scene().Instantiate(item.MachineTemplate, parent);
            _machine = machine.Get<MachineView>();
            if (MachineView* view = _machine.Get(); view && slot.hasGridDirection())
            {
                const Vector2Int d = slot.gridDirection().Value;
                // Up is the negated grid direction, so the model's -y side faces that direction:
                // (0, -1) leaves the model unturned, while (1, 0) sends its +y to -x.
                view->SetRotation(LookRotation({0, 0, 1}, {-float(d.x), -float(d.y), 0}));
            }
        }
    }
    Animate();
}

void StationSlotView::Cleanup()
{
    GameEntity& slot = Entity();
    if (slot.IsEnabled())
    {
        slot.RemoveCookingListener(*this);
        slot.RemoveCookingRemovedListener(*this);
        slot.RemoveGrowingListener(*this);
        slot.RemoveGrowingRemovedListener(*this);
        slot.RemoveUpdateListener(*this);
    }
    // The station has its own check, since it can be enabled or disabled independently of the
    // slot.
    if (GameEntity* station = _station.Get(); station && station->IsEnabled())
    {
        station->RemoveBoostedListener(*this);
        station->RemoveBoostedRemovedListener(*this);
    }
    _station.Reset();
    // The machine was instantiated by Setup, so this view also destroys it.
    if (SceneObject* machine = _machine ? &_machine->Object() : nullptr)
        machine->Destroy();
    _machine = nullptr;
    GridPlacedView::Cleanup();
}

// Runs on every update of the slot as well as on cooking and growing changes. Growing with a timer
// comes before cooking; a slot that does neither stops its machine.
void StationSlotView::Animate()
{
    MachineView* machine = _machine.Get();
    if (!machine)
        return;
    const GameEntity& slot = Entity();
    if (slot.isGrowing() && slot.hasTimer())
    {
        const double wait = slot.hasWaitTime() ? slot.waitTime().Value : 0.0;
        const double left = slot.timer().Value;
        // Passes the share already grown and the time left: a wait of 8 with 2 left gives 0.75 and
        // 2. A missing or zero wait counts as fully grown, which also avoids dividing by zero.
        machine->Play(float(wait == 0.0 ? 1.0 : 1.0 - left / wait), float(left));
    }
    else if (slot.isCooking())
        machine->Play();
    else
        machine->Stop();
}

void StationSlotView::Boost()
{
    MachineView* machine = _machine.Get();
    GameEntity* station = _station.Get();
    if (!machine || !station)
        return;
    // Index 0 is the normal material and 1 the boosted one; an empty entry leaves the machine's
    // current material in place.
    if (const std::shared_ptr<Material>& material = MachineMaterials[station->isBoosted() ? 1 : 0])
        machine->SetMaterial(material);
}

void StationSelectedView::Setup()
{
    Entity().AddGameSelectedListener(Weak<IGameSelectedListener>(this));
    // Punches at once, without waiting for a selection notification; later ones punch again.
    Punch();
}

void StationSelectedView::Cleanup()
{
    if (Entity().IsEnabled())
        Entity().RemoveGameSelectedListener(*this);
    _punch.Kill();
    GameEntityView::Cleanup();
}

void StationSelectedView::Punch()
{
    _punch.Kill();
    // Starts from unit scale, so that an interrupted punch doesn't carry over; only z is
    // stretched.
    Object().SetLocalScale(Vector3{1.0f});
    auto& engine = Engine();
    _punch = engine.Tweens().PunchScale(Object(), {0.0f, 0.0f, 0.2f}, 0.2f, 10, 1.0f);
}

void NotificationBubbleBehaviour::SetActive(bool value)
{
    Object().SetActive(value);
}

void NotificationBubbleBehaviour::OnCreated()
{
    SceneObject& bubble = Object();
    // The rest pose must be read before any tween moves the bubble, as every target below is
    // derived from it.
    _restRotation = bubble.LocalRotation();
    _restScale = bubble.LocalScale();
    auto& tweens = Engine().Tweens();
    // Multiplying on the right turns the bubble about its own z axis, relative to its rest
    // rotation.
    const auto turned = [this](float degrees) { return _restRotation * Euler(Vector3{0, 0, degrees}); };
    auto wiggle = tweens.Sequence();
    // The outer swings cover 10 degrees in 0.1 s and the inner ones 20 degrees in 0.2 s, so the
    // average turning speed stays even.
    wiggle.AppendInterval(2.0f)
        .Append(tweens.RotateLocal(bubble, turned(-10), 0.1f))
        .Join(tweens.Scale(bubble, 1.2f * _restScale, 0.2f))
        .Append(tweens.RotateLocal(bubble, turned(10), 0.2f))
        .Append(tweens.RotateLocal(bubble, turned(-10), 0.2f))
        .Append(tweens.RotateLocal(bubble, turned(10), 0.2f))
        .Append(tweens.RotateLocal(bubble, _restRotation, 0.1f))
        .Join(tweens.Scale(bubble, _restScale, 0.2f))
        .SetLoops(-1);
    _animation = tweens.Sequence();
    _animation.Append(tweens.Scale(bubble, 1.5f * _restScale, 0.2f).SetEase(Ease::OutBack))
        .Append(tweens.Scale(bubble, _restScale, 0.2f).SetEase(Ease::OutBack))
        .Append(wiggle);
    // The sequence has to outlive a completed run, because OnEnabled restarts this same one each
    // time.
    _animation.SetAutoKill(false);
    _animation.Pause();
    OnEnabled();
}

// Restarts from a fifth of the rest scale and the rest rotation, since OnDisabled may have paused
// mid-wiggle. With a rest scale of 2 the bubble begins at 0.4, heads for 3 and settles at 2.
// Without an active animation the pose is left alone.
void NotificationBubbleBehaviour::OnEnabled()
{
    if (!_animation.IsActive())
        return;
    Object().SetLocalRotation(_restRotation);
    Object().SetLocalScale(0.2f * _restScale);
    _animation.Restart();
}

} // namespace brindle
