/*
 * Keeps one node of the scene tree: it owns its children and behaviours and holds a local pose,
 * from which the world pose is worked out on demand. Setters only mark the cached matrices of the
 * object and its descendants as stale; a getter refreshes them through the parents. Moving,
 * showing and destroying first bring the tree's links or flags into their new state and then run
 * the behaviours' hooks through the scene. Because a hook can free objects, including the one at
 * work, those walks hold weak handles.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"
#include "engine/core/ScratchList.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace brindle
{
namespace
{

// A zero divisor gives 0 instead of an infinite scale: (2, 3, 4) by (1, 0, 2) is (2, 0, 2).
Vector3 SafeDivide(Vector3 a, Vector3 b)
{
    const auto divide = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

} // namespace

SceneObject::SceneObject(brindle::Scene& scene, std::string name, SceneObject* parent)
    : _scene(&scene), _parent(parent), _name(std::move(name))
{}

SceneObject::~SceneObject()
{
    // Children and behaviours go first, while this object is still whole for their destructors.
    _children.clear();
    _behaviours.clear();
}

std::string SceneObject::Path() const
{
    if (!Parent())
        return _name;
    return Parent()->Path() + "/" + _name;
}

Engine& SceneObject::Engine() const
{
    return _scene->Engine();
}

SceneObject* SceneObject::Parent() const
{
    // The scene's own root has no parent, and is nobody's parent as far as callers can tell.
    return _parent && _parent->_parent ? _parent : nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return _scene->Create(std::move(name), this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose)
{
    SceneObject* under = parent ? parent : _scene->_root.get();
    if (under == _parent)
        return;
    if (!_parent)
        throw std::logic_error("The scene's root cannot be moved");
    if (&under->Scene() != _scene)
        throw std::logic_error("Cannot move " + Path() + " into another scene");
    if (under == this || under->IsChildOf(*this))
        throw std::logic_error("Cannot move " + Path() + " below itself");
    if (_tearingDown || under->_tearingDown)
        throw std::logic_error("Cannot move " + Path() + " while it or its new parent is being destroyed");

    // Read before the move, because Release clears the parent from which these world values are
    // worked out.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    under->Adopt(_parent->Release(*this), under->ChildCount());
    if (keepWorldPose)
    {
        // Solves for the local pose that gives the old world pose under the new parent. With a
        // parent at x = 3, unrotated and unscaled, world x = 5 becomes local x = 2.
        _localPosition = under->InverseTransformPoint(position);
        _localRotation = glm::normalize(glm::inverse(under->Rotation()) * rotation);
        _localScale = SafeDivide(scale, under->LossyScale());
    }
    MarkPoseChanged();
    UpdateActiveInHierarchy(under->_activeInHierarchy);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor)
            return true;
    return false;
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *_children[std::size_t(index)];
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> result;
    result.reserve(_children.size());
    for (const auto& child : _children)
        result.push_back(child.get());
    return result;
}

// Empty parts are skipped, so "/A//B/" finds the same as "A/B", and an empty path gives this
// object. The first child with a matching name is taken without going back: if two are called A
// and only the second holds B, "A/B" gives null.
SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* at = this;
    while (!path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty())
            continue;
        const SceneObject* next = nullptr;
        for (const auto& child : at->_children)
            if (child->_name == name)
            {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

int SceneObject::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return int(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // The target counts places after the removal. Moving A to 2 in [A, B, C, D] leaves [B, C, D]
    // and then gives [B, C, A, D]. An index out of range is clamped to the nearest end.
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to)
        return;
    auto self = std::move(siblings[std::size_t(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling()
{
    if (_parent)
        SetSiblingIndex(int(_parent->_children.size()) - 1);
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("Layer {} of {} is not between 0 and 31", layer, Path()));
    _layer = layer;
}

void SceneObject::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    MarkPoseChanged();
}

void SceneObject::SetLocalRotation(Quaternion rotation)
{
    // Refresh turns this quaternion into axes as it is, so one not of unit length would distort
    // the matrix.
    _localRotation = glm::normalize(rotation);
    MarkPoseChanged();
}

void SceneObject::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    MarkPoseChanged();
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation)
{
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkPoseChanged();
}

Vector3 SceneObject::LocalEulerAngles() const
{
    return brindle::EulerAngles(_localRotation);
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees)
{
    SetLocalRotation(Euler(degrees));
}

Vector3 SceneObject::Position() const
{
    Refresh();
    return Vector3(_localToWorld[3]);
}

Quaternion SceneObject::Rotation() const
{
    Refresh();
    return _worldRotation;
}

// Exact while the axes stay at right angles. A rotated object under an unevenly scaled parent can
// be sheared, and that part, off the diagonal, is lost.
Vector3 SceneObject::LossyScale() const
{
    Refresh();
    // Undo the world rotation; what is left on the diagonal is the scale along the object's own axes.
    const glm::mat3 scaled = glm::mat3_cast(glm::inverse(_worldRotation)) * glm::mat3(_localToWorld);
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

void SceneObject::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation)
{
    // World rotation is parent times local, so the parent's is taken off from the left: a parent
    // turned 90 degrees about y and a wanted 120 about y give a local 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 SceneObject::EulerAngles() const
{
    return brindle::EulerAngles(Rotation());
}

void SceneObject::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Euler(degrees));
}

// The reference is to the cached matrix, which a later refresh overwrites, so copy it to keep a
// pose.
const Matrix4& SceneObject::LocalToWorld() const
{
    Refresh();
    return _localToWorld;
}

const Matrix4& SceneObject::WorldToLocal() const
{
    // Must come before the test below, since Refresh is what marks the inverse as stale. The
    // inverse is then computed once per pose, and only if asked for.
    Refresh();
    if (_inverseDirty)
    {
        _worldToLocal = glm::inverse(_localToWorld);
        _inverseDirty = false;
    }
    return _worldToLocal;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const
{
    return Vector3(LocalToWorld() * Vector4(local, 1.0f));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const
{
    return Vector3(WorldToLocal() * Vector4(world, 1.0f));
}

Vector3 SceneObject::TransformDirection(Vector3 local) const
{
    return Rotation() * local;
}

Vector3 SceneObject::InverseTransformDirection(Vector3 world) const
{
    return glm::inverse(Rotation()) * world;
}

// Only queues the object; until the scene's DestroyMarked it stays in the tree and its hooks go on
// running. A second call queues nothing, and the root cannot be destroyed.
void SceneObject::Destroy()
{
    if (_destroyRequested || _tearingDown || !_parent)
        return;
    _destroyRequested = true;
    _scene->QueueDestroy(*this);
}

bool SceneObject::IsDestroying() const
{
    for (const SceneObject* o = this; o; o = o->_parent)
        if (o->_destroyRequested)
            return true;
    return false;
}

std::vector<Weak<Behaviour>> SceneObject::BehaviourHandles() const
{
    std::vector<Weak<Behaviour>> result;
    result.reserve(_behaviours.size());
    for (const auto& behaviour : _behaviours)
        result.emplace_back(behaviour.get());
    return result;
}

// Runs the hooks and frees the whole subtree before returning. A call from a hook on an object
// already being torn down does nothing, so the outer call stays the one that frees it.
void SceneObject::DestroyImmediate()
{
    if (_tearingDown || !_parent)
        return;
    // Every object below is marked first, so that no hook can move one of them out or add to them unseen.
    std::vector<Weak<SceneObject>> subtree;
    const auto collect = [&](auto& self, SceneObject& o) -> void {
        o._tearingDown = true;
        subtree.emplace_back(o);
        for (const auto& child : o._children)
            self(self, *child);
    };
    collect(collect, *this);

    // Disabled hooks for all of them, parents first, then destroyed hooks in the same order.
    const auto each = [&](auto&& hook) {
        for (const auto& handle : subtree)
            if (SceneObject* o = handle.Get())
            {
                for (const auto& b : o->BehaviourHandles())
                    if (Behaviour* behaviour = b.Get())
                        hook(*behaviour);
            }
    };
    // Two passes, so that no object of the subtree gets OnDestroyed while another still waits for
    // OnDisabled. With the mark set, Sync sees each of them as off.
    each([&](Behaviour& b) { _scene->Sync(b); });
    each([&](Behaviour& b) { _scene->Retire(b); });

    const int count = int(subtree.size());
    for (const auto& handle : subtree)
        if (SceneObject* o = handle.Get())
            o->_link.reset();
    _scene->_objectCount -= count;
    // Dropping the released pointer deletes this object, so nothing after it may touch a member.
    if (SceneObject* parent = _parent)
        parent->Release(*this).reset();
}

void SceneObject::Link(std::unique_ptr<IEntityLink> link)
{
    if (_link)
        throw std::logic_error(Path() + " is linked already");
    _link = std::move(link);
}

std::unique_ptr<IEntityLink> SceneObject::Unlink()
{
    return std::move(_link);
}

void SceneObject::ThrowMissing(const SceneObject& object, const char* typeName)
{
    throw std::logic_error(fmt::format("{} has no {}", object.Path(), typeName));
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour)
{
    if (_tearingDown)
        throw std::logic_error("Cannot add to " + Path() + " while it is being destroyed");
    Behaviour& added = *behaviour;
    added._object = this;
    _behaviours.push_back(std::move(behaviour));
    _scene->Register(added);
    // Order matters: hooks need the owner and the list entry set above. The created hook may
    // already destroy the behaviour, so the reference is not used after it.
    if (_scene->IsBuilding())
        _scene->_pending.emplace_back(added);
    else
        _scene->RunCreated(added);
}

void SceneObject::Detach(Behaviour& behaviour)
{
    const Weak<Behaviour> alive = behaviour;
    _scene->Retire(behaviour);
    // The hooks in Retire may have destroyed the whole object, and with it this list, so stop
    // before touching members.
    if (!alive)
        return;
    const auto found =
        std::find_if(_behaviours.begin(), _behaviours.end(), [&](const auto& b) { return b.get() == &behaviour; });
    if (found != _behaviours.end())
        _behaviours.erase(found);
}

std::unique_ptr<SceneObject> SceneObject::Release(SceneObject& child)
{
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == _children.end())
        throw std::logic_error(child.Path() + " is not a child of " + Path());
    auto result = std::move(*found);
    _children.erase(found);
    result->_parent = nullptr;
    ++s_hierarchyChanges;
    return result;
}

// Changes the tree's links only. The caller brings the active state into line: Create copies the
// parent's flag, SetParent runs UpdateActiveInHierarchy and also marks the pose.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child, int index)
{
    child->_parent = this;
    ++s_hierarchyChanges;
    _children.insert(_children.begin() + std::clamp(index, 0, int(_children.size())), std::move(child));
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive)
{
    // Every flag below is set before any hook runs, so a hook sees the whole tree in its new state.
    // Borrowed lists, so that showing and hiding (a sale's coins) allocates nothing once warm.
    ScratchList<Weak<SceneObject>> changed;
    const auto apply = [&](auto& self, SceneObject& o, bool above) -> void {
        const bool active = above && o._activeSelf;
        // An unchanged object ends the walk, since what is below depends on the objects above only
        // through this flag. A child that is itself switched off stays inactive when its parent is
        // shown, and so does its branch.
        if (active == o._activeInHierarchy)
            return;
        o._activeInHierarchy = active;
        changed->emplace_back(o);
        for (const auto& child : o._children)
            self(self, *child, active);
    };
    apply(apply, *this, parentActive);
    for (const auto& handle : *changed)
        if (SceneObject* o = handle.Get())
        {
            ScratchList<Weak<Behaviour>> behaviours;
            for (const auto& behaviour : o->_behaviours)
                behaviours->emplace_back(behaviour.get());
            // Sync looks at the state as it is now, so if an earlier hook has switched the object
            // back, no outdated hook runs.
            for (const auto& b : *behaviours)
                if (Behaviour* behaviour = b.Get())
                    _scene->Sync(*behaviour);
        }
}

void SceneObject::MarkPoseChanged()
{
    // A clean object has clean parents, and a dirty one dirty children, so the walk stops at the first dirty one.
    if (_poseDirty)
        return;
    _poseDirty = true;
    for (const auto& child : _children)
        child->MarkPoseChanged();
}

void SceneObject::Refresh() const
{
    if (!_poseDirty)
        return;
    // Offset times rotation times scale, written out: the rotation's axes stretched by the scale, then the offset.
    // For every finite pose that is what multiplying the three matrices gave, at many times the cost in the sanitizer
    // builds.
    Matrix4 local = glm::mat4_cast(_localRotation);
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = Vector4(_localPosition, 1.0f);
    if (_parent)
    {
        // LocalToWorld refreshes the parent first, so this line has to come before the next, which
        // reads the parent's rotation directly.
        _localToWorld = _parent->LocalToWorld() * local;
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
    }
    else
    {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _poseDirty = false;
    _inverseDirty = true;
}

} // namespace brindle
