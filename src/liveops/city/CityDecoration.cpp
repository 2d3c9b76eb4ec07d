#include "liveops/city/CityDecoration.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/eventviews/SubareaUnlockView.h"
#include "model/RestaurantExtensions.h"
#include "model/config/ICustomerConfig.h"
#include "model/config/TransportConfig.h"
#include "model/paths/GeometryUtils.h"
#include "model/paths/LinearPath.h"
#include "model/views/ModelLibrary.h"

#include <cmath>

namespace brindle
{

std::vector<Vector2> PathView::GetPoints() const
{
    std::vector<Vector2> points;
    for (const Weak<SceneObject>& point : WayPoints)
        if (point)
        {
            const Vector3 at = point->Position();
            points.push_back({at.x, at.y});
        }
    return points;
}

namespace
{

// n movers spread evenly along the path, each shifted by up to `jitter` of its share.
void Spread(GameEntity& mover, const std::shared_ptr<const IPath>& path, int i, int n, float jitter, float speed,
            Random& random)
{
    const float share = 1.0f / float(n);
    const float offset = (random.Value() * 2.0f - 1.0f) * jitter * share;
    mover.AddPathDistance((float(i) * share + offset) * path->Length());
    mover.AddPath(path);
    mover.isRepeatPath(true);
    mover.AddSpeed(speed);
}

} // namespace

void CityDecorationViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    if (entity.hasGridPosition())
    {
        const Vector2Int tile = entity.gridPosition().Value;
        Object().SetPosition({float(tile.x), float(tile.y), 0.0f});
    }
    for (SubareaUnlockView* lit : Object().GetAllInChildren<SubareaUnlockView>(true))
        lit->Link(contexts, entity);
    GameContext& game = contexts.game;
    // The chain's very first restaurant stands in a quiet town.
    if (!game.hasRestaurantId() || game.restaurantId().Value <= 0)
        return;
    Random& random = Object().Engine().Random();
    const CustomerConfigData* looks = game.hasCustomerConfig() ? &game.customerConfig().Value->Data() : nullptr;
    for (const Weak<PathView>& route : PedestrianPaths)
    {
        if (!route)
            continue;
        const std::vector<Vector2> points = route->GetPoints();
        if (points.size() < 2 || route->Count <= 0)
            continue;
        const auto path = std::make_shared<LinearPath2D>(points);
        for (int i = 0; i < route->Count; ++i)
        {
            GameEntity& walker = RestaurantExtensions::CreateRestaurantEntity(game);
            Spread(walker, path, i, route->Count, 0.6f, CityDecorations::WalkerSpeed, random);
            if (looks)
                CustomerConfigurator().Customize(contexts, *looks, walker, random);
        }
    }
    for (const Weak<PathView>& route : CarPaths)
    {
        if (!route)
            continue;
        const std::vector<Vector2> points = route->GetPoints();
        if (points.size() < 2 || route->Count <= 0)
            continue;
        const auto path = std::make_shared<LinearPath2D>(
            GeometryUtils::GetWithRoundedCorners(points, 20, CityDecorations::CarCornerRadius, 0.0f));
        for (int i = 0; i < route->Count; ++i)
        {
            GameEntity& car = RestaurantExtensions::CreateRestaurantEntity(game);
            Spread(car, path, i, route->Count, 0.34f, CityDecorations::CarSpeed, random);
            car.AddAsset("CarView");
        }
    }
}

void BoatAnimation::OnStart()
{
    float x = std::fmod(EulerAngles(Object().LocalRotation()).x, 360.0f);
    if (x < 0.0f)
        x += 360.0f;
    Tweens& tweens = Object().Engine().Tweens();
    Sequence sway = tweens.Sequence();
    sway.Append(tweens.RotateLocal(Object(), Euler(x, RestY - 5.0f, RestZ - 10.0f), 5.0f).SetEase(Ease::InOutSine));
    sway.Append(tweens.RotateLocal(Object(), Euler(x, RestY + 5.0f, RestZ + 10.0f), 6.0f).SetEase(Ease::InOutSine));
    sway.SetLoops(-1, LoopType::Restart).SetDelay(float(Delay)).SetOwner(*this);
    _sway = sway;
}

void BoatAnimation::OnDestroyed()
{
    _sway.Kill();
}

namespace
{

// A moored boat, whose root the scenery places and turns as it would the bare model. Inside it a rig turns the
// floor's up (-z) into the pivot's +y, and the model undoes the pivot's resting turn, so that at rest the boat stands
// exactly as the bare model would.
void BuildBoat(Engine& engine, SceneObject& root)
{
    SceneObject& rig = root.CreateChild("Rig");
    const Quaternion upright = Euler(-90.0f, 0.0f, 0.0f);
    rig.SetLocalRotation(upright);
    SceneObject& pivot = rig.CreateChild("Pivot");
    const Quaternion rest = Euler(0.0f, BoatAnimation::RestY, BoatAnimation::RestZ);
    pivot.SetLocalRotation(rest);
    // Boats side by side do not rock in step.
    pivot.Add<BoatAnimation>().Delay = engine.Random().Range(0, 4);
    SceneObject& model = ModelLibrary::Of(engine).Place(pivot, "scenery/Boat");
    model.SetLocalRotation(glm::inverse(rest) * glm::inverse(upright));
}

PathView& Route(SceneObject& root, const char* name, int count, std::initializer_list<Vector2> points)
{
    SceneObject& object = root.CreateChild(name);
    auto& route = object.Add<PathView>();
    route.Count = count;
    for (const Vector2 point : points)
    {
        SceneObject& way = object.CreateChild("WayPoint");
        way.SetLocalPosition({point.x, point.y, 0.0f});
        route.WayPoints.emplace_back(&way);
    }
    return route;
}

// Lanterns along the back of a wing of the floor that light once the wing, sub-area `subArea`, is bought; where no
// restaurant of the city has such a wing they never show.
void WingLanterns(Engine& engine, SceneObject& root, int subArea, std::initializer_list<Vector2> spots)
{
    SceneObject& holder = root.CreateChild("WingLanterns");
    SceneObject& lit = holder.CreateChild("Lit");
    for (const Vector2 spot : spots)
        ModelLibrary::Of(engine).Place(lit, "scenery/OilLamp").SetLocalPosition({spot.x, spot.y, 0.0f});
    lit.SetActive(false);
    auto& view = holder.Add<SubareaUnlockView>();
    view._unlockWithSubarea = subArea;
    view._visual = Weak<SceneObject>(&lit);
}

// The routes of a town round a restaurant, from its anchor above the middle of its front, which every floor plan sets
// 19 tiles behind its pavement (y 16), whatever the floor's depth: a walk each way along the pavement, clear of the
// guests' own path, and the far lane of the street, all from well off one side of the window to the other.
void BuildTownDecoration(SceneObject& root, int walkers, int cars)
{
    auto& view = root.Add<CityDecorationViewOld>();
    view.PedestrianPaths.emplace_back(&Route(root, "PavementFront", walkers, {{-20, -19.1f}, {20, -19.1f}}));
    view.PedestrianPaths.emplace_back(&Route(root, "PavementBack", walkers - 1, {{20, -17.7f}, {-20, -17.7f}}));
    view.CarPaths.emplace_back(&Route(root, "Street", cars, {{-22, -23.4f}, {22, -23.4f}}));
}

} // namespace

void CityDecorations::RegisterTemplates(Engine& engine)
{
    RegisterTemplate(engine, "KettleBayDecoration", [&engine](SceneObject& root) {
        BuildTownDecoration(root, 4, 2);
        // Behind Harbour Hall's east wing, from its anchor.
        WingLanterns(engine, root, 1, {{2.5f, 6.1f}, {4.2f, 6.1f}, {5.9f, 6.1f}});
    });
    RegisterTemplate(engine, "FernwickDecoration", [](SceneObject& root) { BuildTownDecoration(root, 3, 1); });
    // Under the model's own name, so that every scenery that moors a boat has it rock.
    RegisterTemplate(engine, "scenery/Boat", [&engine](SceneObject& root) { BuildBoat(engine, root); });
}

} // namespace brindle
