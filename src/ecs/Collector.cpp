#include "ecs/Collector.h"

#include "ecs/Context.h"

namespace brindle::ecs
{

CollectorBase::CollectorBase(std::vector<Watch> watches) : _watches(std::move(watches))
{
    Activate();
}

CollectorBase::~CollectorBase()
{
    Deactivate();
}

void CollectorBase::Activate()
{
    if (_active)
        return;
    _lives.clear();
    for (const Watch& watch : _watches)
    {
        watch.Group->AddObserver(*this);
        _lives.push_back(watch.Group->ContextLife());
    }
    _active = true;
}

void CollectorBase::Deactivate()
{
    if (!_active)
        return;
    for (std::size_t i = 0; i < _watches.size(); ++i)
        if (!_lives[i].expired())
            _watches[i].Group->RemoveObserver(*this);
    _active = false;
    Clear();
}

void CollectorBase::Clear()
{
    // Releasing may recycle an entity; nothing here touches it after that.
    std::vector<Entity*> held;
    held.swap(_entities);
    const bool contextAlive = !_lives.empty() && !_lives.front().expired();
    for (Entity* entity : held)
    {
        _held.Erase(entity);
        if (contextAlive)
            entity->Release();
    }
    held.clear();
    if (_entities.empty())
        _entities.swap(held);
}

void CollectorBase::OnEntityAdded(GroupBase& group, Entity& entity, int, IComponent*)
{
    Collect(group, entity, GroupEvent::Added);
}

void CollectorBase::OnEntityRemoved(GroupBase& group, Entity& entity, int, IComponent*)
{
    Collect(group, entity, GroupEvent::Removed);
}

void CollectorBase::Collect(GroupBase& group, Entity& entity, GroupEvent happened)
{
    for (const Watch& watch : _watches)
    {
        if (watch.Group != &group || (watch.Event != happened && watch.Event != GroupEvent::AddedOrRemoved))
            continue;
        if (_held.Insert(&entity, true))
        {
            entity.Retain();
            _entities.push_back(&entity);
        }
        return;
    }
}

} // namespace brindle::ecs
