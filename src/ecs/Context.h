#pragma once

#include "ecs/Entity.h"
#include "ecs/Group.h"
#include "ecs/Matcher.h"

#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brindle::ecs
{

class CollectorBase;
class EntityIndexBase;

// What a context is made of: its name and the names of its components, index by index.
struct ContextInfo
{
    std::string Name;
    std::span<const std::string_view> ComponentNames;
    // Whether the record at each index holds something to let go of when it becomes a spare (see IComponent::Clear).
    // Left empty, every record is asked.
    std::span<const bool> HoldsResources = {};
};

// Makes, holds and recycles the entities of one context, and keeps its groups and indices up to date.
class ContextBase
{
public:
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    const ContextInfo& Info() const { return _info; }
    std::string_view Name() const { return _info.Name; }
    int TotalComponents() const { return int(_info.ComponentNames.size()); }
    std::string_view ComponentName(int index) const { return _info.ComponentNames[index]; }
    bool HoldsResources(int index) const { return _info.HoldsResources.empty() || _info.HoldsResources[index]; }

    // Live entities, destroyed ones waiting to be recycled, and destroyed ones that something still retains.
    int Count() const { return int(_entities.size()); }
    int ReusableCount() const { return int(_reusable.size()); }
    int RetainedCount() const { return _retainedCount; }
    std::span<Entity* const> EntitiesBase() const { return _entities; }

    GroupBase& GetGroupBase(const Matcher& matcher);
    // The group of the one component at index, made once and then found without hashing.
    GroupBase& SingleGroupBase(int index);

    void AddEntityIndex(std::string name, std::unique_ptr<EntityIndexBase> index);
    EntityIndexBase& GetEntityIndex(std::string_view name) const;

    // Destroys every live entity; the contexts' own entities and groups stay usable.
    void DestroyAllEntities();

    // Expires once the context has begun to go: handles that outlive it let go without touching it.
    const std::shared_ptr<int>& Life() const { return _life; }

    // A number never handed out before, for marking entities during one pass over a list.
    std::uint64_t NextMark() { return ++_marks; }

    // State that a feature keeps beside the context's entities rather than in a component: one T per context, made
    // on first use and gone with the context.
    template <class T>
    T& State()
    {
        for (const auto& [key, state] : _states)
            if (key == &StateKey<T>)
                return *static_cast<T*>(state.get());
        auto made = std::make_shared<T>();
        T& state = *made;
        _states.emplace_back(&StateKey<T>, std::move(made));
        return state;
    }

protected:
    ContextBase(ContextInfo info, int startCreationIndex);

    Entity& CreateEntityBase();
    // Places a new entity at the head of block, which has room for the entity object and its tail after it.
    virtual Entity& MakeEntity(void* block) = 0;
    virtual std::size_t EntityObjectSize() const = 0;
    virtual std::unique_ptr<GroupBase> MakeGroup(Matcher matcher) = 0;
    virtual void EntityCreated(Entity& entity) = 0;

private:
    friend class Entity;

    template <class T>
    static constexpr char StateKey = 0;

    void ComponentAdded(Entity& entity, int index, IComponent* component);
    void ComponentRemoved(Entity& entity, int index, IComponent* component);
    void ComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* current);
    void BeginDestroy(Entity& entity);
    void EntityDestroyed(Entity& entity);
    void EntityReleased(Entity& entity);

    ContextInfo _info;
    std::int64_t _nextCreationIndex;
    // Every entity object the context has made, each at the head of a block of its own.
    std::vector<Entity*> _objects;
    // The tail of the entity now being made, for its constructor.
    void* _makingTail = nullptr;
    std::vector<Entity*> _entities;
    std::vector<Entity*> _reusable;
    int _retainedCount = 0;
    std::vector<std::vector<IComponent*>> _spares;
    std::unordered_map<Matcher, std::unique_ptr<GroupBase>, MatcherHash> _groups;
    std::vector<std::vector<GroupBase*>> _groupsForIndex;
    // The groups of several components, which are marked when an entity that they hold begins to be destroyed.
    std::vector<std::vector<GroupBase*>> _multiGroupsForIndex;
    std::vector<GroupBase*> _singleGroups;
    std::vector<std::pair<std::string, std::unique_ptr<EntityIndexBase>>> _indices;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _states;
    std::uint64_t _marks = 0;
    // The mark of the groups of several components that the entity now being destroyed belongs to; 0 while none is.
    std::uint64_t _destroying = 0;
};

// The context of one entity class.
template <class E>
class Context : public ContextBase
{
public:
    using EntityType = E;

    E& CreateEntity() { return static_cast<E&>(CreateEntityBase()); }
    Group<E>& GetGroup(const Matcher& matcher) { return static_cast<Group<E>&>(GetGroupBase(matcher)); }
    Group<E>& SingleGroup(int index) { return static_cast<Group<E>&>(SingleGroupBase(index)); }

    // Called inside CreateEntity, before the caller sees the entity.
    void OnEntityCreated(std::function<void(E&)> handler) { _createdHandlers.push_back(std::move(handler)); }

    std::vector<E*> GetEntities() const
    {
        std::vector<E*> entities;
        for (Entity* e : EntitiesBase())
            entities.push_back(static_cast<E*>(e));
        return entities;
    }

protected:
    Context(ContextInfo info, int startCreationIndex = 0) : ContextBase(std::move(info), startCreationIndex) {}

    void EntityCreated(Entity& entity) override
    {
        for (std::size_t i = 0; i < _createdHandlers.size(); ++i)
            _createdHandlers[i](static_cast<E&>(entity));
    }

private:
    Entity& MakeEntity(void* block) override { return *new (block) E(*this); }
    std::size_t EntityObjectSize() const override { return sizeof(E); }
    std::unique_ptr<GroupBase> MakeGroup(Matcher matcher) override
    {
        return std::make_unique<Group<E>>(std::move(matcher));
    }

    std::vector<std::function<void(E&)>> _createdHandlers;
};

} // namespace brindle::ecs
