#pragma once

#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "generated/GameMatcher.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/views/ModelLibrary.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace brindle::testing
{

// Views of characters, machines and furniture on a headless engine with the shipped models: systems run once a
// frame, then the Game change events and cleanup, then the entities flagged Destroyed go, as in the game.
class LooksFixture : public ::testing::Test, public IRoot, public Trackable
{
protected:
    LooksFixture()
        : engine({.EchoConsole = false}),
          binding(*contexts, engine),
          configs(engine.Install(std::make_unique<ConfigAssets>([](const std::string&) { return std::nullopt; })))
    {
        engine.Install(std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>("assets")));
        EntityViews::Install(engine);
        engine.SetRoot(this);
    }

    ~LooksFixture() override
    {
        engine.SetRoot(nullptr);
        engine.Scene().DestroyAll();
    }

    template <class S, class... Args>
    S& AddSystem(Args&&... args)
    {
        return _systems.Add<S>(std::forward<Args>(args)...);
    }

    // An equipment item whose view is the model of the same name under models/equipment/.
    void KeepItem(const std::string& name, AttachmentBone bone, std::vector<AttachmentBone> hides = {})
    {
        RegisterModelTemplates(engine, "equipment");
        auto item = std::make_shared<EquipmentItemConfig>();
        item->DisplayName = name;
        item->ViewTemplate = Template("equipment/" + name);
        item->AttachmentBone = bone;
        item->HideAttachments = std::move(hides);
        configs.Keep<EquipmentItemConfig>("EquipmentItems/" + name, item);
    }

    // The entity's view, made as the game makes it: from the template's pool when the entity is pooled.
    SceneObject& View(const std::string& name, GameEntity& e)
    {
        return *GameEntityExtensions::AddViewFromTemplate(*contexts, e, Template(name));
    }

    void Step(double seconds = 1.0 / 60) { engine.Frame(seconds); }

    GameContext& game() { return contexts->game; }

    void OnFrame() override
    {
        _systems.Execute();
        _events.Execute();
        _systems.Cleanup();
        _cleanup.Cleanup();
        for (GameEntity& e : game().GetGroup(GameMatcher::Destroyed()).GetEntities())
            e.Destroy();
    }

    FreshContexts contexts;
    Engine engine;
    EngineBinding binding;
    ConfigAssets& configs;

private:
    ecs::Feature _systems{"Looks"};
    GameEventSystems _events{*contexts};
    GameCleanupSystems _cleanup{*contexts};
};

} // namespace brindle::testing
