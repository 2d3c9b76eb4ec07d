/*
 * Reads a group's membership and keeps its list of observers. The reads that walk the entries
 * start at the head and ask of each one whether it still stands for a member, so stale entries
 * drop out without being swept first. Observers and collectors share one list, in the order they
 * were added, and a mask gathers the changes they want.
 */
#include "ecs/Group.h"

#include "ecs/Collector.h"
#include "ecs/Context.h"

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
    // A count of one does not say where the member sits, as stale entries may lie before it.
    for (std::size_t at = _head; at < _members.size(); ++at)
        if (Holds(_members[at]))
            return _members[at].Target;
    return nullptr;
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
    _wanted |= changes;
}

void GroupBase::AddCollector(CollectorBase& collector, unsigned changes)
{
    _observers.push_back({&collector, changes, true});
    _wanted |= changes;
}

void GroupBase::RemoveObserver(IGroupObserver& observer)
{
    RemoveTarget(&observer);
}

// Takes away one registration per call: an observer added twice must be removed twice.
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
    // An entry nulled above no longer counts, so its changes drop out of the mask even before the
    // list itself is tidied.
    RecountWanted();
}

void GroupBase::DropRemovedObservers()
{
    std::erase_if(_observers, [](const Observer& o) { return !o.Target; });
    _observersRemoved = false;
    RecountWanted();
}

void GroupBase::RecountWanted()
{
    _wanted = 0;
    for (const Observer& o : _observers)
        if (o.Target)
            _wanted |= o.Changes;
}

// The entry goes at the end and nothing is sorted, so the caller must hand over entities in
// ascending creation order, each one accepted by the matcher, or the order of the entries and the
// count go wrong.
void GroupBase::AddSilently(Entity& entity)
{
    _members.push_back({entity.CreationIndex(), &entity});
    ++_count;
}

} // namespace brindle::ecs
