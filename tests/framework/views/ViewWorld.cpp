/*
 * Drives a small game frame for view tests: the engine calls the root behaviour, which executes
 * and then cleans up one feature holding the test's systems, the change events, the one-frame
 * cleanups and the destruction step. The constructor fixes that order, and the destructor takes
 * down the scene and then the systems. Tests put their work into the game feature, which sits
 * first in the frame.
 */
#include "framework/views/ViewWorld.h"

#include "app/frame/DestroyFeature.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/EntityViews.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "generated/UiCleanupSystems.h"
#include "generated/UiEventSystems.h"
#include "model/Barrier.h"

namespace brindle::testing
{

class ViewWorld::Root final : public Behaviour, public IRoot
{
public:
    explicit Root(ecs::Feature& frame) : _frame(frame) {}
    void OnFrame() override
    {
        _frame.Execute();
        _frame.Cleanup();
    }

private:
    ecs::Feature& _frame;
};

ViewWorld::ViewWorld()
    : _engine(EngineOptions{.ScreenSize = {540, 960}, .EchoConsole = false}), _binding(*_contexts, _engine)
{
    ::brindle::EntityViews::Install(_engine);
    auto afterGame = std::make_shared<Barrier>("AfterGameBarrier");
    _contexts->app.SetAfterGameBarrier(afterGame);
    _frame = std::make_unique<ecs::Feature>("Frame");
    // Added while still empty: steps and features that tests add later run here, ahead of the
    // barrier and the event systems.
    _frame->Add(_game);
    _frame->Add(*afterGame);
    _frame->Add<GameEventSystems>(*_contexts);
    _frame->Add<GameCleanupSystems>(*_contexts);
    _frame->Add<UiEventSystems>(*_contexts);
    _frame->Add<UiCleanupSystems>(*_contexts);
    _frame->Add<DestroyFeature>(*_contexts);
    _frame->Initialize();

    SceneObject& canvas = _engine.Scene().Create("Canvas");
    canvas.Add<brindle::Canvas>();
    canvas.Add<RectTransform>();
    _canvas = &canvas;
    SceneObject& root = _engine.Scene().Create("Root");
    _root = &root.Add<Root>(*_frame);
    _engine.SetRoot(Weak<IRoot>(_root));
}

ViewWorld::~ViewWorld()
{
    // The scene goes first, because its Root holds a reference to the frame feature, which must
    // outlive it.
    _engine.Scene().DestroyAll();
    _frame->TearDown();
    _frame.reset();
}

void ViewWorld::AddStep(std::function<void()> step)
{
    class Step final : public ecs::IExecuteSystem
    {
    public:
        explicit Step(std::function<void()> step) : _step(std::move(step)) {}
        void Execute() override { _step(); }

    private:
        std::function<void()> _step;
    };
    _game.Add(std::make_unique<Step>(std::move(step)));
}

void ViewWorld::Frame(float seconds)
{
    _engine.Frame(seconds);
}

void ViewWorld::RunFor(float seconds)
{
    // The step matches Frame's default length, so RunFor(0.04f) plays three frames, at t = 0, 1/60
    // and 2/60; zero or less plays none.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
        Frame();
}

int ViewWorld::Entities() const
{
    return _contexts->game.Count() + _contexts->ui.Count();
}

int ViewWorld::Components() const
{
    int components = 0;
    for (GameEntity* e : _contexts->game.GetEntities())
        components += e->ComponentCount();
    for (UiEntity* e : _contexts->ui.GetEntities())
        components += e->ComponentCount();
    return components;
}

} // namespace brindle::testing
