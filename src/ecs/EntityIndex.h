#pragma once

#include "ecs/Context.h"
#include "ecs/FlatHashMap.h"
#include "ecs/Group.h"

#include <functional>
#include <string>

namespace brindle::ecs
{

// A lookup that a context keeps under a name.
class EntityIndexBase : protected IGroupObserver
{
public:
    virtual ~EntityIndexBase();
    const std::string& Name() const { return _name; }

protected:
    EntityIndexBase(std::string name, GroupBase& group);

private:
    std::string _name;
    GroupBase* _group;
    std::weak_ptr<int> _life;
};

// One entity per key: the members of a group, keyed by a value read from each. Entering the group adds the entry,
// leaving removes it, and replacing the key's component moves it. A key held twice is an error.
// KeyOf gives the key of an entity, given the component that changed (on a replace, the old one while leaving), or
// null while the index is filled from the group as it stands, when the key is read from the entity itself. A type of
// its own, in place of the default, lets the compiler see through it.
template <class E, class Key, class Hash = std::hash<Key>,
          class KeyOf = std::function<Key(const E& entity, const IComponent* changed)>>
class PrimaryEntityIndex final : public EntityIndexBase
{
public:
    PrimaryEntityIndex(std::string name, Group<E>& group, KeyOf keyOf = {})
        : EntityIndexBase(std::move(name), group), _keyOf(std::move(keyOf))
    {
        for (E& e : group)
            Add(e, nullptr);
    }

    E* Get(const Key& key) const
    {
        E* const* found = _entries.Find(key);
        return found ? *found : nullptr;
    }
    int Count() const { return int(_entries.Size()); }

private:
    void OnEntityAdded(GroupBase&, Entity& entity, int, IComponent* component) override
    {
        Add(static_cast<E&>(entity), component);
    }
    void OnEntityRemoved(GroupBase&, Entity& entity, int, IComponent* component) override
    {
        Forget(static_cast<E&>(entity), KeyFor(static_cast<E&>(entity), component));
    }
    // Checks the new key before giving up the old one, so that a refused replace leaves the index as it was.
    void OnEntityReplaced(GroupBase&, Entity& entity, int, IComponent* previous, IComponent* current) override
    {
        E& e = static_cast<E&>(entity);
        const Key before = KeyFor(e, previous);
        const Key after = KeyFor(e, current);
        if (before == after)
            return;
        if (E* const* holder = _entries.Find(after); holder && *holder != &e)
            ThrowHeld(e);
        Forget(e, before);
        _entries.Insert(after, &e);
    }

    // An entry goes only with its own entity: a refused entity must not take another's away.
    void Forget(const E& e, const Key& key)
    {
        _entries.EraseIf(key, [&e](E* holder) { return holder == &e; });
    }
    [[noreturn]] void ThrowHeld(const E& e) const
    {
        throw EcsError("The index " + Name() + " already holds an entity under the key of " + e.ToString());
    }

    Key KeyFor(const E& e, const IComponent* changed) const { return _keyOf(e, changed); }
    void Add(E& e, const IComponent* changed)
    {
        if (!_entries.Insert(KeyFor(e, changed), &e))
            ThrowHeld(e);
    }

    KeyOf _keyOf;
    FlatHashMap<Key, E*, Hash> _entries;
};

} // namespace brindle::ecs
