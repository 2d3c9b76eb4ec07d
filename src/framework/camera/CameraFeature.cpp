/*
 * Frames a restaurant's floor with the main camera and scrolls it up and down. A restaurant config
 * that is set goes through FrameFloor, which writes the box and the scroll limits; the box in turn
 * wakes CameraBoundsSystem, which places and zooms the camera, while CameraMoveSystem moves the
 * camera's parent within the limits. The three scroll systems share one ScrollStart: the framing
 * side leaves a start position or an old range in it, and the move system uses that up.
 */
#include "framework/camera/CameraFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/InterfaceRoom.h"
#include "framework/camera/MainCameraView.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace brindle
{
namespace
{

// The screen a camera draws onto, else the engine's.
Vector2 ScreenOf(const Camera* camera, Engine& engine)
{
    // A rect without width or height is passed over, so that an empty size does not reach the
    // framing from here.
    if (camera)
        if (const Rect rect = camera->PixelRect(); rect.Width > 0 && rect.Height > 0)
            return {rect.Width, rect.Height};
    return Vector2(engine.Screen().Size);
}

// What the framing hands the scroll: where the camera starts in the restaurant being entered, worked out with its
// scroll limits, and the scroll range before the screen changed size, whose share the scroll keeps in the new one.
// Screen is the size that the framing was worked out for.
struct ScrollStart
{
    std::optional<float> Value;
    // x holds the old lower limit and y the old upper one.
    std::optional<Vector2> Keep;
    // Stays zero until the first framing, which CameraResizeSystem reads as nothing to frame
    // afresh.
    Vector2 Screen{0.0f};
};

// Frames the restaurant's floor for the screen as it is now: the camera's box and the scroll limits.
std::optional<FloorFraming> FrameFloor(Contexts& contexts, const InterfaceRoom& room, ScrollStart& start)
{
    GameContext& game = contexts.game;
    if (!game.hasRestaurantId() || !game.hasRestaurantConfig() || !game.restaurantConfig().Value)
        return std::nullopt;
    const RestaurantConfig& config = *game.restaurantConfig().Value;
    const RestaurantBounds& floor = ConfigAssets::Of(contexts).Get(config.Layout).RestaurantBounds;
    const Camera* camera = game.hasMainCamera() ? game.mainCamera().Value.Get() : nullptr;
    start.Screen = ScreenOf(camera, EngineOf(contexts));
    // A restaurant id above 0 counts as chained, which makes the box 6 units taller at the top.
    const FloorFraming framing = Framing::ForFloor(floor, game.restaurantId().Value > 0, start.Screen, room);
    // Replacing the box is also what sets off CameraBoundsSystem, so the zoom follows from here
    // without a direct call.
    game.ReplaceCameraBounds(framing.Box);
    game.ReplaceCameraScrollLimits(framing.Min, framing.Max);
    return framing;
}

// Makes the camera rig when the run has no main camera, and takes it away at the end of the run.
class MainCameraSetupSystem final : public ecs::IInitializeSystem, public ecs::ITearDownSystem
{
public:
    explicit MainCameraSetupSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        // With a camera already there _rig stays empty, so TearDown destroys only a rig that was
        // made here.
        if (_contexts.game.hasMainCamera())
            return;
        Engine& engine = EngineOf(_contexts);
        RegisterTemplate(engine, MainCameraView::TemplateName, BuildMainCamera);
        _rig = engine.Scene().Instantiate(Template(MainCameraView::TemplateName));
    }

    void TearDown() override
    {
        if (SceneObject* rig = _rig.Get())
            rig->Destroy();
    }

private:
    Contexts& _contexts;
    Weak<SceneObject> _rig;
};

class CameraBoundsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    CameraBoundsSystem(Contexts& contexts, const InterfaceRoom& room)
        : ReactiveSystem(contexts.game, GameMatcher::CameraBounds().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _room(room)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasCameraBounds(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // Headless runs of the game's rules have no camera to frame.
        if (!_game.hasMainCamera() || !_game.hasCameraBounds())
            return;
        GameEntity& cameraEntity = *_game.mainCameraEntity();
        Camera* camera = _game.mainCamera().Value.Get();
        if (!camera || !cameraEntity.hasViewObjectLink() || !cameraEntity.viewObjectLink().Value)
            return;
        MainCameraView& view = cameraEntity.viewObjectLink().Value->Require<MainCameraView>();
        const Bounds bounds = _game.cameraBounds().Value;
        const bool animated = _game.cameraBoundsEntity()->isAnimated();
        const Vector3 size = bounds.Size();
        if (camera->Orthographic)
        {
            // The parent is moved, which leaves the camera's own offset and tilt under it alone.
            // Where CameraMoveSystem runs, it later writes its scroll position over this y.
            if (SceneObject* rig = camera->Object().Parent())
                rig->SetPosition({bounds.Center.x, bounds.Center.y, 0.0f});
            view.SetOrthoSize(Framing::OrthoSize(size, ScreenOf(camera, EngineOf(_contexts)), _room), animated);
            return;
        }
        // A perspective camera moves back until the box fills its view, never animated.
        SceneObject& eye = camera->Object();
        const Vector3 min = eye.InverseTransformPoint(bounds.Min());
        const Vector3 max = eye.InverseTransformPoint(bounds.Max());
        const Vector3 center = (min + max) * 0.5f;
        const Vector3 local = max - min;
        // Half the box's extent over the tangent of half the view angle is the distance needed,
        // plus d, half the box's depth as the camera sees it. At 60 degrees a box 10 by 10 needs 5
        // / 0.577, about 8.7, for its height; at an aspect of 0.5 its width needs twice that,
        // about 17.3. The larger distance is used, so both fit.
        const float t = std::tan(camera->FieldOfView * 0.5f * 0.017453292f);
        const float d = std::abs(center.z - min.z);
        const float vertical = local.y * 0.5f / t + d;
        const float horizontal = (1.0f / camera->Aspect()) * local.x * 0.5f / t + d;
        eye.SetPosition({bounds.Center.x, bounds.Center.y, -(horizontal > vertical ? horizontal : vertical)});
    }

    Contexts& _contexts;
    GameContext& _game;
    InterfaceRoom _room;
};

class CameraScrollLimitSystem final : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem
{
public:
    CameraScrollLimitSystem(Contexts& contexts, const InterfaceRoom& room, std::shared_ptr<ScrollStart> start)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()),
          _contexts(contexts),
          _game(contexts.game),
          _room(room),
          _start(std::move(start))
    {}

    // Gives CameraMoveSystem a range to work with before a restaurant has been framed; FrameFloor
    // replaces it.
    void Initialize() override { _game.ReplaceCameraScrollLimits(0.0f, 4.0f); }

private:
    bool Filter(const GameEntity& e) const override { return e.hasRestaurantConfig(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // The start is only left in the shared ScrollStart here; CameraMoveSystem applies it once
        // it sees the restaurant being entered.
        if (const std::optional<FloorFraming> framing = FrameFloor(_contexts, _room, *_start))
            _start->Value = framing->Start;
    }

    Contexts& _contexts;
    GameContext& _game;
    InterfaceRoom _room;
    std::shared_ptr<ScrollStart> _start;
};

// A window resized in a restaurant frames it afresh at once, with the scroll at the same share of its new range.
class CameraResizeSystem final : public ecs::IExecuteSystem
{
public:
    CameraResizeSystem(Contexts& contexts, const InterfaceRoom& room, std::shared_ptr<ScrollStart> start)
        : _contexts(contexts), _game(contexts.game), _room(room), _start(std::move(start))
    {}

    void Execute() override
    {
        if (!_game.hasMainCamera() || !_game.hasCameraScrollLimits() || _start->Screen == Vector2(0.0f))
            return;
        const Camera* camera = _game.mainCamera().Value.Get();
        // FrameFloor stores the size it worked with, so the two are equal again afterwards and one
        // change of size is framed once.
        if (!camera || ScreenOf(camera, EngineOf(_contexts)) == _start->Screen)
            return;
        // Read before FrameFloor, which overwrites the limits; the scroll's old share could not be
        // worked out afterwards.
        const Vector2 before{_game.cameraScrollLimits().Min, _game.cameraScrollLimits().Max};
        if (FrameFloor(_contexts, _room, *_start))
            _start->Keep = before;
    }

private:
    Contexts& _contexts;
    GameContext& _game;
    InterfaceRoom _room;
    std::shared_ptr<ScrollStart> _start;
};

// The floor follows the finger; after it lets go the last step glides on and dies away within half a second. An
// open panel stops the scroll.
class CameraMoveSystem final : public ecs::IExecuteSystem
{
public:
    CameraMoveSystem(Contexts& contexts, std::shared_ptr<ScrollStart> start)
        : _contexts(contexts),
          _game(contexts.game),
          _openGroup(contexts.game.GetGroup(GameMatcher::Open())),
          _start(std::move(start))
    {}

    // What is left of the release step, falling in a straight line: 1 at x = 0, 0.75 at 0.25, and
    // 0 from 1 onwards.
    static float InQuad(float x) { return std::clamp(1.0f - x, 0.0f, 1.0f); }

    void Execute() override
    {
        if (!_game.hasCameraScrollLimits())
            return;
        const float min = _game.cameraScrollLimits().Min;
        const float max = _game.cameraScrollLimits().Max;
        // The order of the cases ranks them: entering a restaurant wins over a resize, a resize
        // over an open panel, and the panel over a drag. The first two therefore place the camera
        // even under an open panel.
        if (_game.hasEnterRestaurant())
        {
            _deltaRelease = 0.0f;
            // Without a start worked out by the framing, the floor plan's share is laid over the
            // limits: 0 to 4 with a share of 0.25 gives 1.
            _yPos = _start->Value ? *_start->Value : min + (max - min) * std::clamp(StartPosition(), 0.0f, 1.0f);
            // Worked out for this entry alone.
            _start->Value.reset();
            _start->Keep.reset();
            _delta = 0.0f;
            _time = 0.0f;
            // FindDolly also fills _dolly, which keeps the lookup further down from replacing the
            // new _yPos with the dolly's old height.
            if (SceneObject* dolly = FindDolly())
                SetY(*dolly, _yPos);
        }
        else if (_start->Keep)
        {
            const Vector2 before = *_start->Keep;
            // A scroll of 1 in an old range of 0 to 4 is a share of 0.25, so a new range of 0 to 8
            // puts it at 2. An old range without length has no share to keep and gives the middle.
            const float share =
                before.y > before.x ? std::clamp((_yPos - before.x) / (before.y - before.x), 0.0f, 1.0f) : 0.5f;
            _yPos = min + (max - min) * share;
            _start->Keep.reset();
            _delta = _deltaRelease = _time = 0.0f;
            if (SceneObject* dolly = FindDolly())
                SetY(*dolly, _yPos);
        }
        else if (_openGroup.Count() > 0)
        {
            _deltaRelease = _delta = _time = 0.0f;
        }
        else if (_game.hasPointerDrag() && _game.hasLastPointerDown())
        {
            _time = 0.0f;
            // A drag y above the down y gives a negative step, 2.0 - 2.5 = -0.5: the camera sinks
            // and the floor rises on the screen. The time is held at zero meanwhile, so the glide
            // is counted from the last drag frame.
            _delta = _deltaRelease = _game.lastPointerDown().Value.y - _game.pointerDrag().Value.y;
        }

        if (!_game.hasMainCamera())
            return;
        // When no dolly is held yet, the scroll takes over the height it finds, so the first write
        // does not make the view jump.
        if (!_dolly)
        {
            SceneObject* dolly = FindDolly();
            if (!dolly)
                return;
            _yPos = dolly->Position().y;
        }
        _yPos += _delta;
        if (_yPos > max)
            _yPos = max;
        // Tested after the upper limit so that the lower one wins if they cross, as in
        // Framing::ForFloor: with min 3 and max 2 the scroll ends at 3.
        if (_yPos < min)
            _yPos = min;
        SetY(*_dolly, _yPos);

        const float t = _time + EngineOf(_contexts).Time().DeltaTime();
        // The step for the next frame, since this one's has been applied. Doubling the time ends
        // the glide at half a second; after 0.1 seconds 0.8 of the release step is left.
        _delta = _deltaRelease * InQuad(2.0f * t);
        _time = t;
    }

private:
    float StartPosition() const
    {
        if (!_game.hasRestaurantConfig() || !_game.restaurantConfig().Value)
            return 0.5f;
        return ConfigAssets::Of(_contexts).Get(_game.restaurantConfig().Value->Layout).RestaurantBounds.CameraStartPos;
    }

    // The dolly is the main camera's parent, looked up once and then kept; the result is null
    // while there is no camera or it has no parent.
    SceneObject* FindDolly()
    {
        if (!_dolly && _game.hasMainCamera())
            if (Camera* camera = _game.mainCamera().Value.Get())
                _dolly = camera->Object().Parent();
        return _dolly.Get();
    }

    static void SetY(SceneObject& dolly, float y)
    {
        // Only y changes, so the x that CameraBoundsSystem gave the rig is kept.
        Vector3 position = dolly.Position();
        position.y = y;
        dolly.SetPosition(position);
    }

    Contexts& _contexts;
    GameContext& _game;
    ecs::Group<GameEntity>& _openGroup;
    std::shared_ptr<ScrollStart> _start;
    Weak<SceneObject> _dolly;
    float _delta = 0.0f;
    float _time = 0.0f;
    float _yPos = 0.0f;
    // The last drag step at full size. Each glide step is scaled from this and not from the step
    // before, so the fading does not compound.
    float _deltaRelease = 0.0f;
};

} // namespace

CameraFeature::CameraFeature(Contexts& contexts, const InterfaceRoom& room) : Feature("CameraFeature")
{
    Add<MainCameraSetupSystem>(contexts);
    Add<CameraBoundsSystem>(contexts, room);
}

GameCameraFeature::GameCameraFeature(Contexts& contexts, const InterfaceRoom& room) : Feature("GameCameraFeature")
{
    auto start = std::make_shared<ScrollStart>();
    // The two systems that fill start are added ahead of the move system that empties it.
    Add<CameraScrollLimitSystem>(contexts, room, start);
    Add<CameraResizeSystem>(contexts, room, start);
    Add<CameraMoveSystem>(contexts, start);
}

} // namespace brindle
