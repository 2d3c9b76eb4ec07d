#pragma once

#include "engine/core/Weak.h"

#include <string>

namespace brindle
{

class Engine;
class SceneObject;

// Base of everything attached to a scene object: renderers, cameras, sounds, interface parts, the game's views.
//
// Hooks, in the order they come:
//   OnCreated    once, when added (or, inside a template, once the template has been built and placed)
//   OnEnabled    each time it becomes enabled while its object is active in the hierarchy (right after OnCreated too)
//   OnStart      once, in the first frame's behaviour step in which it is enabled, before its first OnUpdate
//   OnUpdate     every frame while enabled and active
//   OnDisabled   each time it stops being enabled or active (also before OnDestroyed)
//   OnDestroyed  once, when it or its object is destroyed, if OnCreated ran
// An exception that leaves a hook is logged with the object's path and ends only that call.
class Behaviour : public Trackable
{
public:
    virtual ~Behaviour();

    SceneObject& Object() const { return *_object; }
    // The engine this behaviour's scene belongs to. (Use `auto&`: inside a behaviour, Engine names this function.)
    brindle::Engine& Engine() const;

    // Its own switch; it only counts while the object is active in the hierarchy.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Removes the behaviour from its object at the end of the frame.
    void Destroy();
    // Destroy() was called on it or on an object above it, and the end of the frame has not come yet.
    bool IsDestroying() const;

    // Its class name, for logs.
    std::string TypeName() const;

protected:
    Behaviour() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    // The base does nothing and says so, and the scene then stops calling it for this behaviour.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class Scene;

    enum class Stage : unsigned char
    {
        Added,     // constructed, OnCreated not run yet
        Created,   // OnCreated has run
        Destroyed, // OnDestroyed has run, or it is being torn down
    };

    SceneObject* _object = nullptr;
    bool _enabled = true;
    // Whether OnEnabled ran without a matching OnDisabled.
    bool _isOn = false;
    bool _started = false;
    // False once the base OnUpdate has run: the behaviour has nothing to do each frame.
    bool _updates = true;
    bool _destroyRequested = false;
    Stage _stage = Stage::Added;
    // Place in the scene's update list; -1 once out of it.
    int _slot = -1;
};

} // namespace brindle
