#include "ecs/Group.h"

#include "ecs/Collector.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle::ecs
{

void GroupBase::Iterator::Check() const
{
    if (_version != _group->_version)
        throw EcsError(fmt::format("The group {} changed while it was walked: walk GetEntities() instead",
                                   _group->_matcher.ToString()));
}

Entity* GroupBase::SingleEntityBase() const
{
    if (_count > 1)
        throw EcsError(
            fmt::format("The group {} holds {} entities where one was expected", _matcher.ToString(), _count));
    if (_count == 0)
        return nullptr;
    for (std::size_t at = _head; at < _members.size(); ++at)
        if (Holds(_members[at]))
            return _members[at].Target;
    return nullptr;
}

void GroupBase::Insert(Entity& entity)
{
    const Member entry{entity.CreationIndex(), &entity};
    ++_count;
    if (_head == _members.size() || _members.back().Creation < entry.Creation)
    {
        _members.push_back(entry);
        return;
    }
    const auto first = _members.begin() + std::ptrdiff_t(_head);
    auto at = std::lower_bound(first, _members.end(), entry.Creation,
                               [](const Member& m, std::int64_t value) { return m.Creation < value; });
    if (at != _members.end() && at->Creation == entry.Creation)
        return; // its own stale entry: the entity comes back to its place
    // Older than every member: the stale entry before the head takes it.
    if (at == first && _head > 0)
    {
        _members[--_head] = entry;
        return;
    }
    // A stale entry on either side of the place keeps the order when taken over.
    if (at != first && !Holds(*std::prev(at)))
        *std::prev(at) = entry;
    else if (at != _members.end() && !Holds(*at))
        *at = entry;
    else
        _members.insert(at, entry);
}

void GroupBase::Leave(const Entity& entity)
{
    --_count;
    // The entry of an entity that leaves from either end goes at once; the others go stale and are swept together.
    const auto own = [&entity](const Member& m) { return m.Target == &entity && m.Creation == entity.CreationIndex(); };
    if (own(_members.back()))
        _members.pop_back();
    else if (own(_members[_head]))
        ++_head;
    if (_head == _members.size())
    {
        _members.clear();
        _head = 0;
        return;
    }
    const std::size_t stale = _members.size() - std::size_t(_count);
    if (stale <= 32 || stale <= std::size_t(_count))
        return;
    // What lies before the head is never looked at again, even where its entity has come back since.
    _members.erase(_members.begin(), _members.begin() + std::ptrdiff_t(_head));
    _head = 0;
    if (_members.size() != std::size_t(_count))
        std::erase_if(_members, [this](const Member& m) { return !Holds(m); });
}

GroupBase::Snapshot GroupBase::GetEntities() const
{
    if (_snapshotStale || !_snapshot)
    {
        // A snapshot still being walked is left alone; otherwise its storage is reused.
        if (!_snapshot || _snapshot.use_count() > 1)
            _snapshot = std::make_shared<std::vector<Member>>();
        _snapshot->clear();
        for (std::size_t at = _head; at < _members.size(); ++at)
            if (Holds(_members[at]))
                _snapshot->push_back(_members[at]);
        _snapshotStale = false;
    }
    return Snapshot(_snapshot);
}

std::vector<Entity*>& GroupBase::GetEntities(std::vector<Entity*>& buffer) const
{
    buffer.clear();
    for (std::size_t at = _head; at < _members.size(); ++at)
        if (Holds(_members[at]))
            buffer.push_back(_members[at].Target);
    return buffer;
}

void GroupBase::AddObserver(IGroupObserver& observer, unsigned changes)
{
    _observers.push_back({&observer, changes, false});
}

void GroupBase::AddCollector(CollectorBase& collector, unsigned changes)
{
    _observers.push_back({&collector, changes, true});
}

void GroupBase::RemoveObserver(IGroupObserver& observer)
{
    RemoveTarget(&observer);
}

void GroupBase::RemoveTarget(const void* target)
{
    auto at =
        std::find_if(_observers.begin(), _observers.end(), [target](const Observer& o) { return o.Target == target; });
    if (at == _observers.end())
        return;
    if (_notifying > 0)
    {
        // Dropped once the running delivery is over, so that it walks an unchanged list.
        at->Target = nullptr;
        _observersRemoved = true;
    }
    else
        _observers.erase(at);
}

void GroupBase::DropRemovedObservers()
{
    std::erase_if(_observers, [](const Observer& o) { return !o.Target; });
    _observersRemoved = false;
}

// Walks the list by position, so that an observer added meanwhile is told too, and one removed meanwhile is skipped;
// the removed ones are dropped once no delivery runs, also after an exception. Collectors are called directly.
template <class Observe>
void GroupBase::Deliver(unsigned change, Entity& entity, Observe&& observe)
{
    ++_notifying;
    struct Done
    {
        GroupBase& Group;
        ~Done()
        {
            if (--Group._notifying == 0 && Group._observersRemoved)
                Group.DropRemovedObservers();
        }
    } done{*this};
    for (std::size_t i = 0; i < _observers.size(); ++i)
    {
        const Observer o = _observers[i];
        if (!o.Target || !(o.Changes & change))
            continue;
        if (o.Collects)
            static_cast<CollectorBase*>(o.Target)->Collect(entity);
        else
            observe(*static_cast<IGroupObserver*>(o.Target));
    }
}

void GroupBase::NotifyAdded(Entity& entity, int index, IComponent* component)
{
    Deliver(EntityAdded, entity, [&](IGroupObserver& o) { o.OnEntityAdded(*this, entity, index, component); });
}

void GroupBase::NotifyRemoved(Entity& entity, int index, IComponent* component)
{
    Deliver(EntityRemoved, entity, [&](IGroupObserver& o) { o.OnEntityRemoved(*this, entity, index, component); });
}

void GroupBase::NotifyReplaced(Entity& entity, int index, IComponent* previous, IComponent* current)
{
    Deliver(EntityReplaced, entity,
            [&](IGroupObserver& o) { o.OnEntityReplaced(*this, entity, index, previous, current); });
}

void GroupBase::AddSilently(Entity& entity)
{
    _members.push_back({entity.CreationIndex(), &entity});
    ++_count;
}

[[gnu::flatten]] void GroupBase::HandleEntity(Entity& entity, int index, IComponent* component, bool added)
{
    // An entity is a member exactly while the matcher accepts what it holds, so what it held a moment ago says
    // whether it was one. Only destroying changes a disabled entity, and it ends with nothing held, so a destroyed
    // entity leaves each group at the removal after which the matcher turns it away.
    const bool member = _single ? !added : _matcher.Matches(entity, index, !added);
    const bool matches = _single ? added : _matcher.Matches(entity);
    // Leaving is counted at once; the entry goes stale by itself, since the entity no longer holds what it takes.
    if (matches == member)
        return;
    ++_version;
    _snapshotStale = true;
    if (matches)
    {
        Insert(entity);
        NotifyAdded(entity, index, component);
    }
    else
    {
        Leave(entity);
        NotifyRemoved(entity, index, component);
    }
}

[[gnu::flatten]] void GroupBase::LeaveDestroyed(Entity& entity, int index, IComponent* component)
{
    ++_version;
    _snapshotStale = true;
    Leave(entity);
    NotifyRemoved(entity, index, component);
}

[[gnu::flatten]] void GroupBase::UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* current)
{
    if (!_single && !_matcher.Matches(entity))
        return;
    NotifyReplaced(entity, index, previous, current);
}

} // namespace brindle::ecs
