#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace brindle
{

class Engine;
class Scene;

// What the game links to a scene object (its entity binding). The object holds it until it is unlinked or destroyed.
class IEntityLink
{
public:
    virtual ~IEntityLink() = default;
};

// A node of the scene tree: a name, a pose relative to its parent, an active switch, children and behaviours.
// Made through Scene::Create or SceneObject::CreateChild and owned by its parent; hold it through Weak<SceneObject>.
class SceneObject final : public Trackable
{
public:
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Names from the top of the scene down, joined by '/'.
    std::string Path() const;

    brindle::Scene& Scene() const { return *_scene; }
    brindle::Engine& Engine() const;

    // Tree. Parent() is null for an object at the top of the scene.
    SceneObject* Parent() const;
    SceneObject& CreateChild(std::string name);
    // Null moves it to the top of the scene. Keeping the world pose changes the local one to match the new parent.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return int(_children.size()); }
    SceneObject& Child(int index) const;
    // A copy, so the tree may change while the caller walks it.
    std::vector<SceneObject*> Children() const;
    // Rises whenever any object anywhere changes its parent, so that what is worked out from the tree can be kept.
    static std::uint64_t HierarchyChanges() { return s_hierarchyChanges; }
    // A path of child names below this object, such as "Body/Hand"; null when there is none.
    SceneObject* Find(std::string_view path) const;
    // Place among its siblings, 0 first; a later sibling is drawn above an earlier one in the interface.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Active state: its own switch, and whether it and every object above it are on.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Which cameras see it; 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Local pose, relative to the parent.
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    // World pose, worked out when asked after a change above or here.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // The world scale as far as a scale can describe it under rotated, unevenly scaled parents.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    const Matrix4& LocalToWorld() const;
    const Matrix4& WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Rotation only, no scale.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    // Behaviours. The created and enabled hooks of T run before Add returns, unless a template is being built.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *behaviour;
        Attach(std::move(behaviour));
        return result;
    }
    // The first behaviour on this object that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const
    {
        for (const auto& behaviour : _behaviours)
            if (auto* match = Match<T>(behaviour.get()))
                return match;
        return nullptr;
    }
    template <class T>
    bool Has() const
    {
        return Get<T>() != nullptr;
    }
    // Throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> result;
        for (const auto& behaviour : _behaviours)
            if (auto* match = Match<T>(behaviour.get()))
                result.push_back(match);
        return result;
    }
    // This object first, then its children depth first in sibling order. Inactive objects only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) { return (found = o.Get<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        GetAllInChildren(result, includeInactive);
        return result;
    }
    // The same, appended to a list the caller keeps.
    template <class T>
    void GetAllInChildren(std::vector<T*>& into, bool includeInactive = false) const
    {
        Walk(includeInactive, [&](const SceneObject& o) {
            for (const auto& behaviour : o._behaviours)
                if (auto* match = Match<T>(behaviour.get()))
                    into.push_back(match);
            return false;
        });
    }
    // This object, then its parent and on up.
    template <class T>
    T* GetInParent() const
    {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (auto* match = o->Get<T>())
                return match;
        return nullptr;
    }
    int BehaviourCount() const { return int(_behaviours.size()); }
    Behaviour& BehaviourAt(int index) const { return *_behaviours.at(std::size_t(index)); }

    // Destroys this object and everything below it at the end of the frame. A child moved away before then survives.
    void Destroy();
    // Destroys it at once, hooks included: for teardown and pools.
    void DestroyImmediate();
    // Destroy() was called on it or on an object above it, and the end of the frame has not come yet.
    bool IsDestroying() const;

    // The link to the game's entity. Linking an object that is already linked throws.
    void Link(std::unique_ptr<IEntityLink> link);
    std::unique_ptr<IEntityLink> Unlink();
    IEntityLink* EntityLink() const { return _link.get(); }

private:
    friend class Scene;
    friend class Behaviour;

    SceneObject(brindle::Scene& scene, std::string name, SceneObject* parent);

    template <class T>
    static T* Match(Behaviour* behaviour)
    {
        if (!behaviour || behaviour->_stage == Behaviour::Stage::Destroyed)
            return nullptr;
        return dynamic_cast<T*>(behaviour);
    }

    // Calls visit on this object and below, depth first, until it returns true.
    template <class Visit>
    bool Walk(bool includeInactive, Visit&& visit) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return false;
        if (visit(*this))
            return true;
        for (const auto& child : _children)
            if (child->Walk(includeInactive, visit))
                return true;
        return false;
    }

    [[noreturn]] static void ThrowMissing(const SceneObject& object, const char* typeName);
    // Handles to its behaviours, for walks during which hooks may change them.
    std::vector<Weak<Behaviour>> BehaviourHandles() const;
    void Attach(std::unique_ptr<Behaviour> behaviour);
    void Detach(Behaviour& behaviour);
    std::unique_ptr<SceneObject> Release(SceneObject& child);
    void Adopt(std::unique_ptr<SceneObject> child, int index);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkPoseChanged();
    void Refresh() const;

    static inline std::uint64_t s_hierarchyChanges = 1;

    brindle::Scene* _scene;
    SceneObject* _parent;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::unique_ptr<IEntityLink> _link;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale{1.0f};

    mutable Matrix4 _localToWorld{1.0f};
    mutable Quaternion _worldRotation = NoRotation;
    // The inverse, worked out when first asked for after the pose changed.
    mutable Matrix4 _worldToLocal{1.0f};
    mutable bool _poseDirty = true;
    mutable bool _inverseDirty = true;

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    // Set while its hooks or its children's hooks run its teardown, so it is not torn down twice.
    bool _tearingDown = false;
};

template <class T>
T& SceneObject::Require() const
{
    if (T* found = Get<T>())
        return *found;
    ThrowMissing(*this, typeid(T).name());
}

} // namespace brindle
