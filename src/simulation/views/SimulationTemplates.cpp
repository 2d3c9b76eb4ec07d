#include "simulation/views/SimulationTemplates.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"
#include "model/views/ItemParentBehaviour.h"
#include "model/views/ModelLibrary.h"
#include "simulation/stations/views/StationViews.h"

#include <string>

namespace brindle
{

namespace
{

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
    sign.SetLocalRotation(Euler(Vector3{-60.0f, 0.0f, 0.0f}));
    SceneObject& plate = models.Place(sign, "stations/IconPlate");
    view.IconRenderer = plate.GetInChildren<MeshRenderer>();
    view.UnlockedVisual = unlocked;
    view.LockedVisual = models.Place(root, "stations/StationLocked");
    SceneObject& bubble = models.Place(root, "stations/Bubble");
    bubble.SetLocalPosition({0.38f, -0.1f, -1.5f});
    bubble.Add<NotificationBubbleBehaviour>();
    bubble.SetActive(false);
    view.Notification = bubble;
    view.CoinParticles = Coins(root, {0.0f, 0.0f, -1.1f});
}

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
    boosted->Name = "Boosted";
    boosted->SetColor("_Color", Color{1.0f, 0.93f, 0.78f, 1.0f});
    boosted->SetFloat("_Emission", 0.3f);
    view.MachineMaterials[1] = boosted;
    root.CreateChild("ItemParent").Add<ItemParentBehaviour>();
}

} // namespace

void RegisterSimulationTemplates(Engine& engine)
{
    for (const std::string style : {"Default", "Grey", "None"})
    {
        Register(engine, "StationView" + style,
                 [&engine, style](SceneObject& root) { BuildStation(engine, root, style); });
        Register(engine, "StationSlotView" + style,
                 [&engine, style](SceneObject& root) { BuildStationSlot(engine, root, style); });
    }
    Register(engine, "CounterView", [&engine](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        root.Add<CounterView>();
        ModelLibrary::Of(engine).Place(root, "furniture/Counter");
        SceneObject& top = root.CreateChild("ItemParent");
        top.SetLocalPosition({0.0f, 0.0f, -0.86f});
        top.Add<ItemParentBehaviour>();
    });
}

} // namespace brindle
