#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

class Engine;

// The tree of scene objects, their behaviours' frame hooks, templates and deferred destruction.
class Scene
{
public:
    explicit Scene(brindle::Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    brindle::Engine& Engine() const { return _engine; }

    // A new, active object at the top of the scene or under a parent, at the parent's origin.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // Objects at the top of the scene, in order.
    std::vector<SceneObject*> TopLevel() const;
    // A path from the top, such as "Canvas/Popup/Title"; null when there is none.
    SceneObject* Find(std::string_view path) const;
    // Every live object, destroyed-at-frame-end ones included.
    int ObjectCount() const { return _objectCount; }

    TemplateRegistry& Templates() { return _templates; }
    const TemplateRegistry& Templates() const { return _templates; }

    // Builds a template into a new object named after it under the parent, keeping the local pose the template gave it.
    // The created and enabled hooks of everything it made run once the template function has returned.
    SceneObject& Instantiate(const Template& from, SceneObject* parent = nullptr);
    // The same, then placed at a world position and rotation.
    SceneObject& Instantiate(const Template& from, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);
    // Whether a template function is running now (hooks wait for it).
    bool IsBuilding() const { return _building > 0; }

    // Frame steps, called by the engine.
    // Runs OnStart for behaviours that have not started, then OnUpdate for every enabled one, in the order they were
    // added. Behaviours added during the step wait for the next frame.
    void UpdateBehaviours();
    // Destroys what Destroy() marked during the frame.
    void DestroyMarked();
    // Destroys every object at once; for teardown.
    void DestroyAll();

private:
    friend class SceneObject;
    friend class Behaviour;

    // Runs a hook, logging what leaves it.
    template <class Hook>
    void Call(Behaviour& behaviour, const char* hookName, Hook&& hook);
    // Runs OnEnabled or OnDisabled when the behaviour's enabled-and-active state has changed.
    void Sync(Behaviour& behaviour);
    // OnCreated, then OnEnabled if it is on.
    void RunCreated(Behaviour& behaviour);
    // OnDisabled if it was on, then OnDestroyed if it was created.
    void Retire(Behaviour& behaviour);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void RunPendingHooks(std::size_t from);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Behaviour& behaviour);

    brindle::Engine& _engine;
    TemplateRegistry _templates;
    std::unique_ptr<SceneObject> _root;
    int _objectCount = 0;
    int _building = 0;
    std::vector<Behaviour*> _updateList;
    // Behaviours whose created hook waits for a template to finish.
    std::vector<Weak<Behaviour>> _pending;
    std::vector<Weak<SceneObject>> _destroyObjects;
    std::vector<Weak<Behaviour>> _destroyBehaviours;
};

} // namespace brindle
