#include "ecs/Context.h"

#include "ecs/EntityIndex.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle::ecs
{

ContextBase::ContextBase(ContextInfo info, int startCreationIndex)
    : _info(std::move(info)),
      _nextCreationIndex(startCreationIndex),
      _spares(_info.ComponentNames.size()),
      _groupsForIndex(_info.ComponentNames.size()),
      _multiGroupsForIndex(_info.ComponentNames.size()),
      _singleGroups(_info.ComponentNames.size(), nullptr)
{}

ContextBase::~ContextBase()
{
    // Handles that outlive the context must not reach into it while it goes.
    _life.reset();
    _indices.clear();
    for (Entity* object : _objects)
    {
        for (int index : object->ComponentIndices())
            object->GiveSpare(index, object->Erase(index));
    }
    for (auto& spares : _spares)
    {
        // Deleting a component may release a retained entity of this context: take the list out first.
        std::vector<IComponent*> owned;
        owned.swap(spares);
        for (IComponent* component : owned)
            delete component;
    }
    for (Entity* object : _objects)
    {
        void* block = dynamic_cast<void*>(object);
        object->~Entity();
        ::operator delete(block);
    }
}

Entity& ContextBase::CreateEntityBase()
{
    Entity* entity;
    if (!_reusable.empty())
    {
        entity = _reusable.back();
        _reusable.pop_back();
    }
    else
    {
        // The object and its tail in one block, so that reading an entity's components touches few cache lines.
        const std::size_t head = (EntityObjectSize() + 15) / 16 * 16;
        _objects.reserve(_objects.size() + 1);
        void* block = ::operator new(head + Entity::TailSize(TotalComponents()));
        _makingTail = static_cast<char*>(block) + head;
        try
        {
            entity = &MakeEntity(block);
        }
        catch (...)
        {
            _makingTail = nullptr;
            ::operator delete(block);
            throw;
        }
        _makingTail = nullptr;
        _objects.push_back(entity);
    }
    entity->_creationIndex = _nextCreationIndex++;
    entity->_enabled = true;
    entity->_slot = int(_entities.size());
    _entities.push_back(entity);
    EntityCreated(*entity);
    return *entity;
}

GroupBase& ContextBase::GetGroupBase(const Matcher& matcher)
{
    auto found = _groups.find(matcher);
    if (found != _groups.end())
        return *found->second;
    if (matcher.AllOfSet().empty() && matcher.AnyOfSet().empty())
        throw EcsError("A group needs a matcher with an all-of or an any-of set: " + matcher.ToString());
    std::unique_ptr<GroupBase> made = MakeGroup(matcher);
    GroupBase& group = *made;
    std::vector<Entity*> members;
    // The entity being destroyed, if any, is still listed but already disabled: it never enters a group.
    for (Entity* entity : _entities)
        if (entity->IsEnabled() && matcher.Matches(*entity))
            members.push_back(entity);
    std::sort(members.begin(), members.end(),
              [](const Entity* a, const Entity* b) { return a->CreationIndex() < b->CreationIndex(); });
    for (Entity* entity : members)
        group.AddSilently(*entity);
    group._contextLife = _life;
    // A one-component group made while an entity is being destroyed does not hold it: marked, it is not let go.
    if (_destroying && group._single)
        group._destroyMark = _destroying;
    for (int index : matcher.Indices())
    {
        _groupsForIndex.at(index).push_back(&group);
        if (!group._single)
            _multiGroupsForIndex.at(index).push_back(&group);
    }
    _groups.emplace(matcher, std::move(made));
    return group;
}

GroupBase& ContextBase::SingleGroupBase(int index)
{
    GroupBase*& group = _singleGroups.at(index);
    if (!group)
        group = &GetGroupBase(Matcher::Single(index, _info.ComponentNames));
    return *group;
}

void ContextBase::AddEntityIndex(std::string name, std::unique_ptr<EntityIndexBase> index)
{
    for (auto& [existing, _] : _indices)
        if (existing == name)
            throw EcsError(fmt::format("The context {} has an index named {} already", _info.Name, name));
    _indices.emplace_back(std::move(name), std::move(index));
}

EntityIndexBase& ContextBase::GetEntityIndex(std::string_view name) const
{
    for (auto& [existing, index] : _indices)
        if (existing == name)
            return *index;
    throw EcsError(fmt::format("The context {} has no index named {}", _info.Name, name));
}

void ContextBase::DestroyAllEntities()
{
    while (!_entities.empty())
        _entities.back()->Destroy();
}

void ContextBase::EntityReleased(Entity& entity)
{
    if (!_life)
        return;
    --_retainedCount;
    _reusable.push_back(&entity);
}

} // namespace brindle::ecs
