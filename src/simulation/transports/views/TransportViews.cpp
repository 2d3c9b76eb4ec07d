/*
 * Keeps the visuals of docks and transports in step with their entities. The lift and the craft
 * share one scheme: Setup reads the config, listens for the finished state and plays the arrival,
 * and the finished callback plays the departure. A tween drives a progress t, from 0 to 1 arriving
 * and back to 0 leaving, and the visual turns t into a pose that needs nothing from the frame
 * before. The place to go comes from the dock assigned to the transport, which must be there when
 * Play runs, or nothing moves.
 */
#include "simulation/transports/views/TransportViews.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "generated/Contexts.h"
#include "model/Rotations.h"
#include "model/config/TransportConfig.h"
#include "model/paths/Bezier.h"
#include "model/paths/EvalPoint.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

// The doors take this long of an arrival or a departure; the lift moves for the rest.
constexpr float DoorSeconds = 1.5f;
// How deep in the shaft a lift waits, in tiles below the floor.
constexpr float ShaftDepth = 30.0f;

// Forward stays on z and the model's y axis is turned to dir, so it only spins flat on the floor:
// (0, 1) leaves it as it is, (0, -1) is half a turn.
Quaternion Facing(Vector2Int dir)
{
    return LookRotation({0, 0, 1}, {float(dir.x), float(dir.y), 0});
}

GameEntity* SlotOf(GameEntity& transport)
{
    return transport.hasAssignedTransportSlot() ? transport.assignedTransportSlot().Value.Entity() : nullptr;
}

} // namespace

void TransportSlotView::Setup()
{
    GameEntity& slot = Entity();
    const Quaternion r = slot.hasGridDirection() ? Facing(slot.gridDirection().Value) : NoRotation;
    for (const Weak<SceneObject>* visual : {&LockedVisual, &UnlockedVisual, &InUseVisual})
        if (SceneObject* v = visual->Get())
            v->SetRotation(r);
    slot.AddLockedListener(Weak<ILockedListener>(this));
    slot.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    slot.AddInUseListener(Weak<IInUseListener>(this));
    slot.AddInUseRemovedListener(Weak<IInUseRemovedListener>(this));
    slot.AddGridPositionListener(Weak<IGridPositionListener>(this));
    // Position and state are applied directly here, so the dock is right before the first change
    // reaches a listener. The direction has no listener and is read only in this method.
    if (slot.hasGridPosition())
        OnGridPosition(slot, slot.gridPosition().Value);
    Show();
}

void TransportSlotView::Cleanup()
{
    GameEntity& slot = Entity();
    if (slot.IsEnabled())
    {
        slot.RemoveLockedListener(*this);
        slot.RemoveLockedRemovedListener(*this);
        slot.RemoveInUseListener(*this);
        slot.RemoveInUseRemovedListener(*this);
        slot.RemoveGridPositionListener(*this);
    }
    GameEntityView::Cleanup();
}

void TransportSlotView::Show()
{
    const GameEntity& slot = Entity();
    if (SceneObject* v = LockedVisual.Get())
        v->SetActive(slot.isLocked());
    if (SceneObject* v = UnlockedVisual.Get())
        v->SetActive(!slot.isLocked());
    if (SceneObject* v = InUseVisual.Get())
        v->SetActive(slot.isInUse());
}

void TransportSlotView::OnGridPosition(GameEntity&, const Vector2Int& value)
{
    Object().SetPosition({float(value.x), float(value.y), 0.0f});
}

void HorseView::OnCreated()
{
    _motion.Bouncy = true;
    // Visual has to be set before this runs, or the motion is not prepared. Bouncy comes first so
    // that Prepare already finds it set.
    if (SceneObject* visual = Visual.Get())
    {
        auto& engine = Engine();
        _motion.Prepare(engine, *this, *visual);
    }
}

void HorseView::Setup()
{
    StartWalking(Visual.Get());
}

void HorseView::Cleanup()
{
    StopWalking();
    GameEntityView::Cleanup();
}

void LiftDoorPart::SetEval(float t)
{
    // The scale is absolute: t = 0.25 leaves 0.75 of the width whatever came before, so the same
    // call opens and closes. It overwrites this object's own local scale, so any mirroring belongs
    // on a parent.
    Object().SetLocalScale({1.0f - t, 1.0f, 1.0f});
}

void RotatingPart::SetEval(float t)
{
    Object().SetLocalRotation(Euler(Rot * Curve.Evaluate(t)));
}

void MineLiftVisual::SetPosition(Vector2Int pos, Vector2Int dir, float t)
{
    Object().SetRotation(Facing(dir));
    Object().SetPosition({float(pos.x), float(pos.y), -ShaftDepth * (1.0f - t)});
}

void MineLiftVisual::SetDoors(float t)
{
    if (LiftDoorPart* door = RightDoor.Get())
        door->SetEval(t);
    if (LiftDoorPart* door = LeftDoor.Get())
        door->SetEval(t);
}

Vector3 SpaceShipVisual::GetFlyDirection(Vector2Int dir)
{
    // A dock facing along y is approached along x, and the other way round at half the distance:
    // (0, -1) gives (1, 0, 0), (1, 0) gives (0, 0.5, 0). A diagonal takes the second case.
    return std::abs(dir.x) < std::abs(dir.y) ? Vector3{1, 0, 0} : Vector3{0, 0.5f, 0};
}

void SpaceShipVisual::SetFrame(float t, Vector2Int pos, Vector2Int dir, bool right, bool mirrored)
{
    for (const Weak<TransportPart>& part : Parts)
        if (TransportPart* p = part.Get())
            p->SetEval(t);
    const float sR = right ? 1.0f : -1.0f, sM = mirrored ? 1.0f : -1.0f;
    const Vector3 fly = GetFlyDirection(dir);
    const Quaternion look = Facing(dir);
    // p is clamped because the curve's weights below blend only between 0 and 1; an overshooting
    // PathCurve would carry the craft past its dock.
    const float p = std::clamp(PathCurve.Evaluate(t), 0.0f, 1.0f), r = RotationCurve.Evaluate(t),
                k = TiltCurve.Evaluate(t);
    // A quadratic Bezier from p0 over the bend a to the dock g. For a dock at (6, 3) facing (0,
    // -1), with right set and Height 7, p0 is (13, 10, -7) and a is (6, 3, -7); p = 0.5 gives
    // (7.75, 4.75, -5.25). sR changes only x, so it does not alter the path to a dock facing along
    // x.
    const Vector3 g{float(pos.x), float(pos.y), 0.0f}, a{float(pos.x), float(pos.y), -Height};
    const Vector3 p0 = a - 7.0f * Vector3{float(dir.x), float(dir.y), 0.0f} + 7.0f * Vector3{sR * fly.x, fly.y, fly.z};
    const Vector3 position = (1 - p) * (1 - p) * p0 + 2 * (1 - p) * p * a + p * p * g;
    Object().SetPosition(position + look * BaseOffSet);
    // With the default angles this turn about z goes from 90 degrees at r = 0 to none at r = 1.
    // The two signs choose its sense: right and not mirrored starts at -90.
    const Quaternion roll =
        Euler(Vector3{0, 0, (EndRotation + std::clamp(r, 0.0f, 1.0f) * (BaseRotation - EndRotation)) * sM * sR});
    const Quaternion tilt = Euler(Vector3{0, k * sM * sR * TiltRotation, 0});
    Object().SetRotation(look * tilt * roll);
}

void MineLiftView::Setup()
{
    GameEntity& transport = Entity();
    _config = transport.hasTransportConfig() ? transport.transportConfig().Value : nullptr;
    transport.AddFinishedListener(Weak<IFinishedListener>(this));
    Play(true);
}

void MineLiftView::Cleanup()
{
    _lift.Kill();
    if (Entity().IsEnabled())
        Entity().RemoveFinishedListener(*this);
    GameEntityView::Cleanup();
}

void MineLiftView::Play(bool arriving)
{
    GameEntity* slot = SlotOf(Entity());
    MineLiftVisual* visual = Visual.Get();
    if (!slot || !visual || !_config)
        return;
    const Vector2Int pos = slot->hasGridPosition() ? slot->gridPosition().Value : Vector2Int{};
    const Vector2Int dir = slot->hasGridDirection() ? slot->gridDirection().Value : Vector2Int{0, -1};
    const float d = arriving ? _config->TimeToArriveAfterSpawn : _config->TimeToDepartureAfterFull;
    const float from = arriving ? 0.0f : 1.0f, to = arriving ? 1.0f : 0.0f;
    auto& tweens = Engine().Tweens();
    // The tweens hold a weak handle and copies of the dock's place, so they do nothing once the
    // visual is gone and do not follow a dock that moves meanwhile.
    Weak<MineLiftVisual> held = visual;
    // The configured time covers move and doors together: 4 seconds give 2.5 of moving and 1.5 of
    // doors. A time below DoorSeconds gives a move of length 0 instead of a negative one.
    Tween move = tweens
                     .Float(from, to, std::max(0.0f, d - DoorSeconds),
                            [held, pos, dir](float t) {
                                if (MineLiftVisual* v = held.Get())
                                    v->SetPosition(pos, dir, t);
                            })
                     .SetEase(Ease::InOutCubic);
    Tween doors = tweens
                      .Float(from, to, DoorSeconds,
                             [held](float t) {
                                 if (MineLiftVisual* v = held.Get())
                                     v->SetDoors(t);
                             })
                      .SetEase(Ease::Linear);
    _lift.Kill();
    _lift = tweens.Sequence();
    // Arriving it rises, then opens; leaving it closes, then sinks.
    if (arriving)
        _lift.Append(move).Append(doors);
    else
        _lift.Append(doors).Append(move);
    _lift.SetOwner(*this);
}

void SpaceShipView::Setup()
{
    GameEntity& transport = Entity();
    _config = transport.hasTransportConfig() ? transport.transportConfig().Value : nullptr;
    _type = transport.hasTransportType() ? transport.transportType().Value : std::string();
    transport.AddFinishedListener(Weak<IFinishedListener>(this));
    Play(true);
}

void SpaceShipView::Cleanup()
{
    _fly.Kill();
    if (Entity().IsEnabled())
        Entity().RemoveFinishedListener(*this);
    GameEntityView::Cleanup();
}

void SpaceShipView::Play(bool arriving)
{
    GameEntity* slot = SlotOf(Entity());
    SpaceShipVisual* visual = Visual.Get();
    if (!slot || !visual || !_config)
        return;
    const Vector2Int pos = slot->hasGridPosition() ? slot->gridPosition().Value : Vector2Int{};
    const Vector2Int dir = slot->hasGridDirection() ? slot->gridDirection().Value : Vector2Int{0, -1};
    // Docks in columns 5 and up are reached from the +x side when they face along y, the others
    // from the -x side.
    const bool right = pos.x > 4;
    const bool mirrored = dir.y < 0 && _type == "SpaceShipSmall";
    Weak<SpaceShipVisual> held = visual;
    _fly.Kill();
    auto& tweens = Engine().Tweens();
    // Linear, since the visual's own curves shape the motion and an ease here would distort them.
    _fly = tweens
               .Float(arriving ? 0.0f : 1.0f, arriving ? 1.0f : 0.0f,
                      arriving ? _config->TimeToArriveAfterSpawn : _config->TimeToDepartureAfterFull,
                      [held, pos, dir, right, mirrored](float t) {
                          if (SpaceShipVisual* v = held.Get())
                              v->SetFrame(t, pos, dir, right, mirrored);
                      })
               .SetEase(Ease::Linear)
               .SetOwner(*this);
}

void AnimationTest::OnUpdate()
{
    // T is read on each update, so changing it shows that moment without a transport, a dock or a
    // tween.
    if (SpaceShipVisual* visual = Visual.Get())
        visual->SetFrame(T, {0, 0}, {0, -1}, true, false);
}

} // namespace brindle
