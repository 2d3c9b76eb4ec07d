#include "ecs/Collector.h"

#include "ecs/Context.h"

#include <algorithm>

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
        // A replace is both a leaving and an entering, and reaches every watch of the group.
        const unsigned changes = watch.Event == GroupEvent::Added     ? EntityAdded | EntityReplaced
                                 : watch.Event == GroupEvent::Removed ? EntityRemoved | EntityReplaced
                                                                      : AnyGroupChange;
        watch.Group->AddCollector(*this, changes);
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
            _watches[i].Group->RemoveTarget(this);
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
        if (contextAlive)
            entity->Release();
    _deduped = true;
    held.clear();
    if (_entities.empty())
        _entities.swap(held);
}

void CollectorBase::TakeEntities(std::vector<Entity*>& into)
{
    Dedupe();
    into.clear();
    into.swap(_entities);
    _deduped = true;
}

void CollectorBase::Dedupe()
{
    if (_deduped)
        return;
    // Each entity is marked with a stamp that no earlier pass used; an entity already marked is a repeat.
    // The first occurrence still retains a repeat's entity, so releasing the repeat never recycles it.
    const std::uint64_t stamp = _entities.front()->Owner().NextMark();
    std::size_t kept = 0;
    for (Entity* entity : _entities)
    {
        if (entity->_mark == stamp)
        {
            entity->Release();
            continue;
        }
        entity->_mark = stamp;
        _entities[kept++] = entity;
    }
    _entities.resize(kept);
    _deduped = true;
}

void CollectorBase::DedupeGrown()
{
    Dedupe();
    _dedupeAt = 2 * std::max(_entities.size(), std::size_t(_entities.front()->Owner().Count())) + 64;
}

} // namespace brindle::ecs
