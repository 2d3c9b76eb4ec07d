#pragma once

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "model/Barrier.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace brindle::testing
{

// The restaurant world's features run as the game runs them, once a frame of a headless engine bound to fresh
// contexts: the features in order between the before-game and after-game barriers, the Game change events, then the
// cleanup passes. Assets are only those kept in hand.
class WorldFixture : public ::testing::Test, public IRoot, public Trackable
{
protected:
    WorldFixture()
        : engine({.EchoConsole = false}),
          binding(*contexts, engine),
          assets(engine.Install(std::make_unique<ConfigAssets>([](const std::string&) { return std::nullopt; })))
    {
        engine.SetRoot(this);
        contexts->app.SetBeforeGameBarrier(_before);
        contexts->app.SetAfterGameBarrier(_after);
    }

    template <class F, class... Args>
    F& AddFeature(Args&&... args)
    {
        auto feature = std::make_unique<F>(*contexts, std::forward<Args>(args)...);
        F& added = *feature;
        _features.push_back(std::move(feature));
        return added;
    }

    // A feature of the game's list that others fill, as the restaurant feature is.
    ecs::Feature& AddEmptyFeature(std::string name)
    {
        _features.push_back(std::make_unique<ecs::Feature>(std::move(name)));
        return *_features.back();
    }

    void Step(double seconds = 1.0 / 60) { engine.Frame(seconds); }

    GameContext& game() { return contexts->game; }

    void OnFrame() override
    {
        _before->Execute();
        for (auto& feature : _features)
            feature->Execute();
        _after->Execute();
        _events.Execute();
        for (auto& feature : _features)
            feature->Cleanup();
        _cleanup.Cleanup();
    }

    FreshContexts contexts;
    Engine engine;
    EngineBinding binding;
    ConfigAssets& assets;

private:
    std::shared_ptr<Barrier> _before = std::make_shared<Barrier>("BeforeGame");
    std::shared_ptr<Barrier> _after = std::make_shared<Barrier>("AfterGame");
    std::vector<std::unique_ptr<ecs::Feature>> _features;
    GameEventSystems _events{*contexts};
    GameCleanupSystems _cleanup{*contexts};
};

} // namespace brindle::testing
