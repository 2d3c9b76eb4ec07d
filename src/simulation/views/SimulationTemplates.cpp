/*
 * Registers, under fixed names, the builders that fill an object with what its view needs. The
 * builders written here put the entity proxy and the view on the root, hang the models on child
 * objects and hand the view references to them. Shared helpers add the coins, the pointer over a
 * gift and the passengers' seats. Up is negative z, so a more negative z lies higher. The
 * transports' moving parts are children, which lets a visual pose them while the root stays where
 * it is.
 */
#include "simulation/views/SimulationTemplates.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/MainCameraView.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/views/EntityViewProxy.h"
#include "model/views/ItemParentBehaviour.h"
#include "model/views/ModelIcons.h"
#include "model/views/ModelLibrary.h"
#include "model/views/TransportView.h"
#include "simulation/cars/views/CarView.h"
#include "simulation/cars/views/RoadViews.h"
#include "simulation/input/views/GiftView.h"
#include "simulation/input/views/InputView.h"
#include "simulation/orders/views/OrderViews.h"
#include "simulation/stations/views/StationUpgradePopup.h"
#include "simulation/stations/views/StationViews.h"
#include "simulation/tips/views/TipView.h"
#include "simulation/transports/views/TransportViews.h"

#include <string>

namespace brindle
{

namespace
{

// The first builder under a name wins: a name that is already there keeps its builder, so
// registering a second time changes nothing.
void Register(Engine& engine, const std::string& name, TemplateFunction build)
{
    if (!engine.Templates().Contains(name))
        engine.Templates().Register(name, std::move(build));
}

// Gold coins that spring up from the station's sign.
ParticleSystem& Coins(SceneObject& parent, Vector3 at)
{
    SceneObject& object = parent.CreateChild("CoinParticles");
    object.SetLocalPosition(at);
    auto& coins = object.Add<ParticleSystem>();
    // Nothing comes out by itself: no loop, no rate, no start on enable. The gifts add a burst to
    // the returned system, while the station leaves it without one. Gravity on +z pulls the coins
    // back down.
    coins.Loop = false;
    coins.Rate = 0;
    coins.PlayOnEnable = false;
    coins.Lifetime = {0.6f, 0.9f};
    coins.Speed = {2.0f, 3.2f};
    coins.StartSize = {0.16f, 0.22f};
    coins.StartColor = Color::Hex(0xFFC53D);
    coins.StartColorB = Color::Hex(0xFFDF7A);
    coins.Gravity = {0.0f, 0.0f, 6.0f};
    coins.ConeAngle = 35;
    return coins;
}

// The style "None" leaves the base out, "Grey" tints it, and any other gets it as it is. The post
// hangs under the unlocked visual but the sign under the root, so hiding that visual takes the
// post and leaves the sign.
void BuildStation(Engine& engine, SceneObject& root, const std::string& style)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<StationView>();
    SceneObject& unlocked = root.CreateChild("UnlockedVisual");
    if (style != "None")
    {
        SceneObject& base = models.Place(unlocked, "stations/StationBase");
        if (style == "Grey")
            for (MeshRenderer* renderer : base.GetAllInChildren<MeshRenderer>())
                renderer->SetTint(Color::Hex(0xB9B4C2));
    }
    // The dish's sign on a short post, leaning back so that the camera reads it.
    SceneObject& post = unlocked.CreateChild("Post");
    post.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Cylinder({0.08f, 0.08f, 0.9f}, 0.0f, Color::Hex(0xA06A45), 12)), models.World());
    post.SetLocalPosition({0.0f, 0.1f, -0.45f});
    SceneObject& sign = root.CreateChild("Sign");
    sign.SetLocalPosition({0.0f, 0.1f, -1.1f});
    // The angle is built from the camera's own tilt, so the sign follows when that value is
    // changed.
    sign.SetLocalRotation(Euler(Vector3{90.0f + MainCameraView::Tilt, 0.0f, 0.0f}));
    models.Place(sign, "stations/IconPlate");
    MeshRenderer& picture = PlacePictureCard(sign, 0.46f);
    picture.Object().SetActive(false);
    view.IconRenderer = picture;
    view.UnlockedVisual = unlocked;
    view.LockedVisual = models.Place(root, "stations/StationLocked");
    SceneObject& bubble = models.Place(root, "stations/Bubble");
    bubble.SetLocalPosition({0.38f, -0.1f, -1.5f});
    bubble.Add<NotificationBubbleBehaviour>();
    bubble.SetActive(false);
    view.Notification = bubble;
    view.CoinParticles = Coins(root, {0.0f, 0.0f, -1.1f});
}

// The arrow that bobs over a gift while the first restaurant teaches opening it; hidden until its view shows it.
SceneObject& GiftHint(Engine& engine, SceneObject& root)
{
    SceneObject& hint = root.CreateChild("Tutorial");
    hint.SetLocalPosition({0.0f, 0.0f, -0.75f});
    // Large enough to be seen from across the floor; the indicator scales its own object as it bobs.
    ModelLibrary::Of(engine).Place(hint, "scenery/Pointer").SetLocalScale(Vector3{1.6f});
    hint.Add<TutorialIndicatorWorldBehaviour>();
    hint.SetActive(false);
    return hint;
}

// One root carries two views, the slot's and the gift's. Both are given the same MachineParent
// object, so whatever machine is hung there is also the gift's content.
void BuildStationSlot(Engine& engine, SceneObject& root, const std::string& style)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<StationSlotView>();
    if (style != "None")
    {
        SceneObject& mat = models.Place(root, "stations/StationBase");
        if (style == "Grey")
            for (MeshRenderer* renderer : mat.GetAllInChildren<MeshRenderer>())
                renderer->SetTint(Color::Hex(0xB9B4C2));
    }
    SceneObject& parent = root.CreateChild("MachineParent");
    view.MachineParent = parent;
    view.MachineMaterials[0] = models.World();
    // Boosted: warmer and lit from within.
    auto boosted = models.World()->Copy();
    // The changes go to a copy, because the plain machine look in entry 0 and the station's post
    // use the World material itself and would turn warm as well.
    boosted->Name = "Boosted";
    boosted->SetColor("_Color", Color{1.0f, 0.93f, 0.78f, 1.0f});
    boosted->SetFloat("_Emission", 0.3f);
    view.MachineMaterials[1] = boosted;
    root.CreateChild("ItemParent").Add<ItemParentBehaviour>();
    // A bought station's first machine comes wrapped: the box wiggles until it is tapped, then the machine pops out.
    auto& gift = root.Add<GiftView>();
    gift.GiftVisual = models.Place(root, "scenery/GiftBox");
    gift.GiftContent = parent;
    gift.Tutorial = GiftHint(engine, root);
    ParticleSystem& burst = Coins(root, {0.0f, 0.0f, -0.6f});
    // One burst of 14 coins at time 0; without it the system would have nothing to emit, as Coins
    // sets the rate to 0.
    burst.Bursts = {{0.0f, 14}};
    gift.Burst = burst;
}

// Where passengers ride, as children of the transport's visual.
void Seats(SceneObject& root, SceneObject& under, std::initializer_list<Vector3> places)
{
    // The view sits on the root but the seats under the part that moves, so passengers travel with
    // it. Slots keep the order of places: the horse's two become Seat0 at x = -0.18 and Seat1 at x
    // = 0.18.
    auto& view = root.Add<TransportView>();
    int i = 0;
    for (const Vector3 at : places)
    {
        SceneObject& seat = under.CreateChild("Seat" + std::to_string(i++));
        seat.SetLocalPosition(at);
        view.CustomerSlots.emplace_back(&seat);
    }
}

void BuildHorse(Engine& engine, SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    SceneObject& visual = root.CreateChild("Visual");
    ModelLibrary::Of(engine).Place(visual, "transports/Horse");
    auto& view = root.Add<HorseView>();
    view.Visual = visual;
    Seats(root, visual, {{-0.18f, -0.45f, -0.7f}, {0.18f, -0.45f, -0.7f}});
}

void BuildLift(Engine& engine, SceneObject& root)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    root.Add<GameEntityViewProxy>();
    SceneObject& cage = root.CreateChild("Lift");
    models.Place(cage, "transports/LiftCage");
    auto& visual = cage.Add<MineLiftVisual>();
    for (const float side : {-1.0f, 1.0f})
    {
        // The leaf's model opens towards +x from its hinge: the right one is mirrored to open the other way.
        SceneObject& side_ = cage.CreateChild("Side");
        // LiftDoorPart overwrites the local scale of its own object, so the mirroring has to sit
        // one level up, on this one. For the right door side = 1 gives x = 0.5 and scale -1; a
        // quarter open, its hinge scales by 0.75 and the leaf by -0.75 in all. For the left door
        // side = -1 gives x = -0.5 and scale 1.
        side_.SetLocalPosition({0.5f * side, -0.55f, 0.0f});
        side_.SetLocalScale({-side, 1.0f, 1.0f});
        SceneObject& hinge = side_.CreateChild(side < 0 ? "LeftDoor" : "RightDoor");
        models.Place(hinge, "transports/LiftDoor");
        (side < 0 ? visual.LeftDoor : visual.RightDoor) = hinge.Add<LiftDoorPart>();
    }
    auto& view = root.Add<MineLiftView>();
    view.Visual = visual;
    Seats(root, cage, {{-0.25f, 0.1f, -0.1f}, {0.25f, 0.1f, -0.1f}, {0.0f, -0.2f, -0.1f}});
}

// The size applies to the model and to the height of the seats, not to the craft object, so the
// flight path is the same for both sizes. At 0.75 the seats lie at z = -0.525 instead of -0.7,
// still 0.3 to either side.
void BuildSpaceShip(Engine& engine, SceneObject& root, float size)
{
    root.Add<GameEntityViewProxy>();
    SceneObject& craft = root.CreateChild("Craft");
    SceneObject& model = ModelLibrary::Of(engine).Place(craft, "transports/SpaceShip");
    model.SetLocalScale(Vector3{size});
    auto& visual = craft.Add<SpaceShipVisual>();
    visual.BaseOffSet = {0.0f, 0.0f, -0.1f};
    auto& view = root.Add<SpaceShipView>();
    view.Visual = visual;
    Seats(root, craft, {{-0.3f, 0.0f, -0.7f * size}, {0.3f, 0.0f, -0.7f * size}});
}

// A boat that sails in over the water from the side, heeling a little as it turns to its landing stage.
void BuildSailShip(Engine& engine, SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    SceneObject& craft = root.CreateChild("Craft");
    ModelLibrary::Of(engine).Place(craft, "transports/SailShip");
    auto& visual = craft.Add<SpaceShipVisual>();
    // With no height the start, the bend and the end of the curve all have z = 0, so the boat
    // stays in one plane. It keeps the default 90 degree turn about z, while the tilt drops from
    // 20 degrees to 8.
    visual.Height = 0.0f;
    visual.TiltRotation = 8.0f;
    auto& view = root.Add<SpaceShipView>();
    view.Visual = visual;
    Seats(root, craft, {{-0.2f, -0.5f, -0.35f}, {0.2f, -0.5f, -0.35f}, {0.0f, 0.55f, -0.35f}});
}

} // namespace

void RegisterSimulationTemplates(Engine& engine)
{
    // "Default" matches neither test in the builders and so means the plain look. Each style gives
    // two names, such as StationViewGrey and StationSlotViewGrey.
    for (const std::string style : {"Default", "Grey", "None"})
    {
        // The style is captured by value because the loop variable ends with this turn. The engine
        // is captured by reference, so it has to outlive the registered templates.
        Register(engine, "StationView" + style,
                 [&engine, style](SceneObject& root) { BuildStation(engine, root, style); });
        Register(engine, "StationSlotView" + style,
                 [&engine, style](SceneObject& root) { BuildStationSlot(engine, root, style); });
    }
    Register(engine, "HorseCartView", [&engine](SceneObject& root) { BuildHorse(engine, root); });
    Register(engine, "MineLiftView", [&engine](SceneObject& root) { BuildLift(engine, root); });
    Register(engine, "SpaceShipView", [&engine](SceneObject& root) { BuildSpaceShip(engine, root, 1.0f); });
    // Only the size is set by this template; the mirrored flight depends on the entity's transport
    // type, not on the name registered here.
    Register(engine, "SpaceShipSmallView", [&engine](SceneObject& root) { BuildSpaceShip(engine, root, 0.75f); });
    Register(engine, "SailShipView", [&engine](SceneObject& root) { BuildSailShip(engine, root); });
    Register(engine, "TransportSlotView", [&engine](SceneObject& root) {
        ModelLibrary& models = ModelLibrary::Of(engine);
        root.Add<GameEntityViewProxy>();
        auto& view = root.Add<TransportSlotView>();
        // All three models start active; TransportSlotView::Setup calls Show, which picks the ones
        // that fit the dock's state.
        view.LockedVisual = models.Place(root, "transports/DockLocked");
        view.UnlockedVisual = models.Place(root, "transports/Dock");
        view.InUseVisual = models.Place(root, "transports/DockInUse");
    });
    Register(engine, "RoadView", [&engine](SceneObject& root) {
        ModelLibrary& models = ModelLibrary::Of(engine);
        root.Add<GameEntityViewProxy>();
        // Road and stripe share this copy, so making it double-sided leaves the World material as
        // it was. Their colours can still differ because the tint belongs to the renderer.
        auto asphalt = models.World()->Copy();
        asphalt->DoubleSided = true;
        SceneObject& road = root.CreateChild("Road");
        road.SetLocalPosition({0.0f, 0.0f, -0.02f});
        road.Add<MeshRenderer>(std::make_shared<Mesh>(), asphalt).SetTint(Color::Hex(0x77738A));
        SceneObject& stripe = root.CreateChild("Stripe");
        // The stripe lies 0.01 above the road; two surfaces at the same depth would flicker
        // through each other.
        stripe.SetLocalPosition({0.0f, 0.0f, -0.03f});
        stripe.Add<MeshRenderer>(std::make_shared<Mesh>(), asphalt).SetTint(Color::Hex(0xF6F1FA));
        auto& view = root.Add<RoadView>();
        view.Road = road.Add<RoadMeshView>();
        view.Stripe = stripe.Add<RoadMeshView>();
    });
    Register(engine, "Gift", [&engine](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        // A gift that stands alone: unlike the one on a station slot, it is given no GiftContent.
        auto& view = root.Add<GiftView>();
        view.GiftVisual = ModelLibrary::Of(engine).Place(root, "scenery/GiftBox");
        view.Tutorial = GiftHint(engine, root);
        ParticleSystem& burst = Coins(root, {0.0f, 0.0f, -0.6f});
        burst.Bursts = {{0.0f, 14}};
        view.Burst = burst;
    });
    Register(engine, "WayPointView", [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        root.Add<WayPointView>();
    });
    // The legacy views that bind themselves to the entities asking for them.
    Register(engine, "InputView", BuildInputView);
    // Builders that take just the root are registered directly; those that also need the engine
    // are wrapped in a lambda that supplies it.
    Register(engine, "OrderView", [&engine](SceneObject& root) { BuildOrderView(engine, root); });
    Register(engine, "ItemView", [&engine](SceneObject& root) { BuildItemView(engine, root); });
    Register(engine, "InstantItemParticles", BuildInstantItemParticles);
    Register(engine, "PerfectItemParticles", BuildPerfectItemParticles);
    Register(engine, "TipView", [&engine](SceneObject& root) { BuildTipView(engine, root); });
    Register(engine, "CarView", BuildCarView);
    Register(engine, "StationUpgradePopup", BuildStationUpgradePopup);
    Register(engine, "CounterView", [&engine](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        root.Add<CounterView>();
        ModelLibrary::Of(engine).Place(root, "furniture/Counter");
        SceneObject& top = root.CreateChild("ItemParent");
        // Raises the item parent 0.86 above the counter's origin.
        top.SetLocalPosition({0.0f, 0.0f, -0.86f});
        top.Add<ItemParentBehaviour>();
    });
}

} // namespace brindle
