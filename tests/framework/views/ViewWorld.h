#pragma once

#include "ecs/Systems.h"
#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "support/FreshContexts.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace brindle::testing
{

// The part of a frame that views live in: the game's systems (whatever a test adds), then the change events of the
// Game and Ui contexts and their one-frame cleanup, then the destruction of flagged entities; then behaviours, tweens
// and deferred destruction, as in the game. The engine has the views installed and a canvas to put Ui views on.
class ViewWorld
{
public:
    ViewWorld();
    ~ViewWorld();

    Engine& engine() { return _engine; }
    Contexts& contexts() { return *_contexts; }
    // Under the safe area's container when a test sets one; a canvas otherwise.
    SceneObject& Canvas() { return *_canvas; }

    // Adds a step that runs in the game's place each frame, before the change events.
    void AddStep(std::function<void()> step);
    template <class F, class... Args>
    F& AddFeature(Args&&... args)
    {
        F& feature = _game.Add<F>(*_contexts, std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<ecs::IInitializeSystem, F>)
            static_cast<ecs::IInitializeSystem&>(feature).Initialize();
        return feature;
    }
    void Frame(float seconds = 1.0f / 60.0f);
    void RunFor(float seconds);

    int Objects() { return _engine.Scene().ObjectCount(); }
    // Entities and the components they hold, over every context a view may touch.
    int Entities() const;
    int Components() const;

private:
    class Root;

    Engine _engine;
    FreshContexts _contexts;
    EngineBinding _binding;
    SceneObject* _canvas = nullptr;
    ecs::Feature _game{"Game"};
    std::unique_ptr<ecs::Feature> _frame;
    Root* _root = nullptr;
};

} // namespace brindle::testing
