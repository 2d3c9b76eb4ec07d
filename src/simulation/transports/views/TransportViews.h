#pragma once

#include "characters/rig/WalkingView.h"
#include "engine/tween/Curve.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <memory>
#include <string>
#include <vector>

namespace brindle
{

class TransportConfig;

// A transport dock: locked, open, or with a transport standing at it.
class TransportSlotView final : public GameEntityView,
                                public ILockedListener,
                                public ILockedRemovedListener,
                                public IInUseListener,
                                public IInUseRemovedListener,
                                public IGridPositionListener
{
public:
    Weak<SceneObject> LockedVisual, UnlockedVisual, InUseVisual;

private:
    void Setup() override;
    void Cleanup() override;
    void Show();
    void OnLocked(GameEntity&) override { Show(); }
    void OnLockedRemoved(GameEntity&) override { Show(); }
    void OnInUse(GameEntity&) override { Show(); }
    void OnInUseRemoved(GameEntity&) override { Show(); }
    void OnGridPosition(GameEntity&, const Vector2Int& value) override;
};

// The transports' views; the seats their passengers ride on are the TransportView beside them.

// A transport on foot: an animal that walks its paths, hopping every two tiles, and wobbles while it waits.
class HorseView final : public WalkingView
{
public:
    Weak<SceneObject> Visual;

private:
    void OnCreated() override;
    void Setup() override;
    void Cleanup() override;
};

// A part of a transport's model that moves with the progress of its arrival (0 away, 1 docked).
class TransportPart : public Behaviour
{
public:
    virtual void SetEval(float t) = 0;
};

// A lift door: it narrows to nothing as it opens.
class LiftDoorPart final : public TransportPart
{
public:
    void SetEval(float t) override;
};

// A part that turns by Rot, in degrees, shaped by its curve.
class RotatingPart final : public TransportPart
{
public:
    brindle::Curve Curve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Vector3 Rot{0.0f};
    void SetEval(float t) override;
};

// The lift's cage: it rises out of the shaft to its slot and opens its doors.
class MineLiftVisual final : public Behaviour
{
public:
    Weak<LiftDoorPart> RightDoor, LeftDoor;
    void SetPosition(Vector2Int pos, Vector2Int dir, float t);
    void SetDoors(float t);
};

// A craft that comes in along a curve from the side and above, banking and rolling, and leaves the same way.
class SpaceShipVisual final : public Behaviour
{
public:
    std::vector<Weak<TransportPart>> Parts;
    Curve PathCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Curve RotationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Curve TiltCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    Vector3 BaseOffSet{0.0f};
    float BaseRotation = 0.0f;
    float EndRotation = 90.0f;
    float TiltRotation = 20.0f;
    // How high over its slot the curve bends in; a boat keeps to the water with 0.
    float Height = 7.0f;

    void SetFrame(float t, Vector2Int pos, Vector2Int dir, bool right, bool mirrored);
    // Where it flies in from, sideways to its slot's facing.
    static Vector3 GetFlyDirection(Vector2Int dir);
};

// A timed transport that rises in to its slot: the lift moves, then its doors open; leaving, they close first.
class MineLiftView final : public GameEntityView, public IFinishedListener
{
public:
    Weak<MineLiftVisual> Visual;

private:
    void Setup() override;
    void Cleanup() override;
    void OnFinished(GameEntity&) override { Play(false); }
    void Play(bool arriving);

    std::shared_ptr<const TransportConfig> _config;
    Sequence _lift;
};

// A timed transport that flies in along its curve and out again when it is full.
class SpaceShipView final : public GameEntityView, public IFinishedListener
{
public:
    Weak<SpaceShipVisual> Visual;

private:
    void Setup() override;
    void Cleanup() override;
    void OnFinished(GameEntity&) override { Play(false); }
    void Play(bool arriving);

    std::shared_ptr<const TransportConfig> _config;
    std::string _type;
    Tween _fly;
};

// Shows a craft's flight at one moment, for looking at it while it is made.
class AnimationTest final : public Behaviour
{
public:
    float T = 0.0f;
    Weak<SpaceShipVisual> Visual;

private:
    void OnUpdate() override;
};

} // namespace brindle
