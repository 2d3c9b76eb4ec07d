/*
 * Runs the hooks of the behaviours in a tree of objects, and decides when objects and behaviours
 * are freed. A behaviour joins the update list when attached; its created hook runs at once or,
 * during a template build, from the pending list afterwards. UpdateBehaviours then starts and
 * updates those that are on, and DestroyMarked frees what was queued meanwhile. Hooks may create,
 * disable or destroy things, so the lists are read through weak handles, copied out first, or left
 * with null gaps that are closed after the update.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

#include <algorithm>

namespace brindle
{
namespace
{

// Deferred destruction may make more of itself; past this many rounds the rest waits for the next frame.
constexpr int MaxDestroyRounds = 16;

} // namespace

Scene::Scene(brindle::Engine& engine) : _engine(engine), _root(new SceneObject(*this, "", nullptr)) {}

// The objects go here, while the members still exist: members are destroyed in reverse order, so
// the update list would be gone before the root, and behaviours leaving with it still unregister
// from that list.
Scene::~Scene()
{
    DestroyAll();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent)
{
    SceneObject* under = parent ? parent : _root.get();
    if (&under->Scene() != this)
        throw std::logic_error("A scene object's parent belongs to another scene");
    if (under->_tearingDown)
        throw std::logic_error("Cannot create \"" + name + "\" under " + under->Path() + ", which is being destroyed");
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), under));
    SceneObject& result = *object;
    under->Adopt(std::move(object), under->ChildCount());
    result._activeInHierarchy = under->_activeInHierarchy;
    ++_objectCount;
    return result;
}

std::vector<SceneObject*> Scene::TopLevel() const
{
    return _root->Children();
}

SceneObject* Scene::Find(std::string_view path) const
{
    return _root->Find(path);
}

SceneObject& Scene::Instantiate(const Template& from, SceneObject* parent)
{
    const TemplateFunction build = from.Build ? from.Build : _templates.Find(from.Name);
    // Marks where this build's behaviours begin, since builds can nest. If an outer template has
    // queued 3, an inner one gets mark 3 and runs hooks from index 3 on; the first 3 keep waiting
    // for the outer one.
    const std::size_t mark = _pending.size();
    ++_building;
    SceneObject* object = nullptr;
    try
    {
        object = &Create(from.Name.empty() ? "Template" : from.Name, parent);
        build(*object);
    }
    catch (...)
    {
        --_building;
        // Nothing it made was ever created, so it goes without hooks.
        _pending.resize(std::min(_pending.size(), mark));
        if (object)
            object->DestroyImmediate();
        throw;
    }
    --_building;
    RunPendingHooks(mark);
    return *object;
}

SceneObject& Scene::Instantiate(const Template& from, Vector3 position, Quaternion rotation, SceneObject* parent)
{
    const TemplateFunction build = from.Build ? from.Build : _templates.Find(from.Name);
    // The pose is set inside the build function, so it is in place before the created hooks run;
    // moving the object after Instantiate returned would let them see the template's own pose.
    return Instantiate(Template(from.Name,
                                [&](SceneObject& object) {
                                    build(object);
                                    object.SetPose(position, rotation);
                                }),
                       parent);
}

template <class Hook>
void Scene::Call(Behaviour& behaviour, const char* hookName, Hook&& hook)
{
    // The hook may destroy its own object; then only the handle knows.
    const Weak<Behaviour> alive = behaviour;
    const auto source = [&] {
        if (!alive)
            return fmt::format("a destroyed behaviour ({})", hookName);
        return fmt::format("{} ({}.{})", behaviour._object->Path(), behaviour.TypeName(), hookName);
    };
    try
    {
        hook();
    }
    catch (const std::exception& exception)
    {
        _engine.Console().LogException(source(), exception);
    }
    catch (...)
    {
        _engine.Console().LogException(source(), std::runtime_error("an exception of unknown type"));
    }
}

// Can be called after any change, because it compares the wanted state with the one last recorded
// and does nothing when they match. An object being torn down counts as off, which is how
// DestroyImmediate gets its disabled hooks.
void Scene::Sync(Behaviour& behaviour)
{
    const bool on = behaviour._stage == Behaviour::Stage::Created && behaviour._enabled &&
                    behaviour._object->_activeInHierarchy && !behaviour._object->_tearingDown;
    if (on == behaviour._isOn)
        return;
    // Recorded first, so that a hook that switches it back runs the opposite hook after this one.
    behaviour._isOn = on;
    if (on)
        Call(behaviour, "OnEnabled", [&] { behaviour.OnEnabled(); });
    else
        Call(behaviour, "OnDisabled", [&] { behaviour.OnDisabled(); });
}

void Scene::RunCreated(Behaviour& behaviour)
{
    if (behaviour._stage != Behaviour::Stage::Added)
        return;
    // Set before the hook, so that an OnCreated that destroys its own object still gets
    // OnDestroyed from Retire.
    behaviour._stage = Behaviour::Stage::Created;
    const Weak<Behaviour> alive = behaviour;
    Call(behaviour, "OnCreated", [&] { behaviour.OnCreated(); });
    if (alive)
        Sync(behaviour);
}

// Flags change before each hook, so a nested call does not run the same hook twice. A behaviour
// still at Added passes to Destroyed with no hook at all.
void Scene::Retire(Behaviour& behaviour)
{
    if (behaviour._isOn)
    {
        behaviour._isOn = false;
        Call(behaviour, "OnDisabled", [&] { behaviour.OnDisabled(); });
    }
    if (behaviour._stage == Behaviour::Stage::Created)
    {
        behaviour._stage = Behaviour::Stage::Destroyed;
        Call(behaviour, "OnDestroyed", [&] { behaviour.OnDestroyed(); });
    }
    behaviour._stage = Behaviour::Stage::Destroyed;
}

void Scene::Register(Behaviour& behaviour)
{
    behaviour._slot = int(_updateList.size());
    _updateList.push_back(&behaviour);
}

// Leaves a null instead of erasing, because UpdateBehaviours may be walking the list by index; it
// closes the gap at its end.
void Scene::Unregister(Behaviour& behaviour)
{
    if (behaviour._slot >= 0 && behaviour._slot < int(_updateList.size()) &&
        _updateList[std::size_t(behaviour._slot)] == &behaviour)
        _updateList[std::size_t(behaviour._slot)] = nullptr;
    behaviour._slot = -1;
}

void Scene::RunPendingHooks(std::size_t from)
{
    if (from >= _pending.size())
        return;
    std::vector<Weak<Behaviour>> batch(_pending.begin() + std::ptrdiff_t(from), _pending.end());
    _pending.resize(from);
    for (const auto& handle : batch)
        if (Behaviour* behaviour = handle.Get())
            RunCreated(*behaviour);
}

void Scene::UpdateBehaviours()
{
    const std::size_t count = _updateList.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Behaviour* behaviour = _updateList[i];
        // All starts come before the first update of the frame. A behaviour switched on by a later
        // one's OnStart has been passed already and starts next frame.
        if (behaviour && !behaviour->_started && behaviour->_isOn)
        {
            behaviour->_started = true;
            Call(*behaviour, "OnStart", [&] { behaviour->OnStart(); });
        }
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        // Read again: a hook may have destroyed or switched off a later behaviour.
        Behaviour* behaviour = _updateList[i];
        if (behaviour && behaviour->_started && behaviour->_isOn)
            Call(*behaviour, "OnUpdate", [&] { behaviour->OnUpdate(); });
    }
    // Close the gaps left by destroyed behaviours, and let go of started ones that have no update of their own.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _updateList.size(); ++i)
        if (Behaviour* behaviour = _updateList[i])
        {
            if (behaviour->_started && !behaviour->_updates)
            {
                behaviour->_slot = -1;
                continue;
            }
            // From [A, null, B], A keeps slot 0 and B moves to 1. The slot must follow the move,
            // or Unregister would not find B.
            behaviour->_slot = int(kept);
            _updateList[kept++] = behaviour;
        }
    _updateList.resize(kept);
}

void Scene::QueueDestroy(SceneObject& object)
{
    _destroyObjects.emplace_back(object);
}

void Scene::QueueDestroy(Behaviour& behaviour)
{
    _destroyBehaviours.emplace_back(behaviour);
}

void Scene::DestroyMarked()
{
    for (int round = 0; round < MaxDestroyRounds && (!_destroyBehaviours.empty() || !_destroyObjects.empty()); ++round)
    {
        // Taking the list empties the member, so what the hooks queue now lands in a fresh list
        // for the next round.
        const auto behaviours = std::exchange(_destroyBehaviours, {});
        for (const auto& handle : behaviours)
            if (Behaviour* behaviour = handle.Get())
                behaviour->_object->Detach(*behaviour);
        const auto objects = std::exchange(_destroyObjects, {});
        for (const auto& handle : objects)
            if (SceneObject* object = handle.Get(); object && object->_destroyRequested)
                object->DestroyImmediate();
    }
}

void Scene::DestroyAll()
{
    // Until none are left: a destroyed hook may make new objects, or destroy others of the list at once.
    for (int round = 0; round < MaxDestroyRounds && _root->ChildCount() > 0; ++round)
    {
        std::vector<Weak<SceneObject>> objects;
        for (SceneObject* object : _root->Children())
            objects.emplace_back(object);
        for (const Weak<SceneObject>& handle : objects)
            if (SceneObject* object = handle.Get())
                object->DestroyImmediate();
    }
    _destroyObjects.clear();
    _destroyBehaviours.clear();
    _pending.clear();
}

} // namespace brindle
