// The path of a change, from the entity through its context to the groups and their observers. It is kept in one
// file so that the compiler can join its steps: every component added, replaced or removed takes it.
#include "ecs/Collector.h"
#include "ecs/Context.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>

namespace brindle::ecs
{
namespace
{

FlagComponent theFlag;

} // namespace

// The dense list stays in ascending index order: most entities hold a handful of components, so moving the later
// ones up by one costs less than sorting them when the entity is destroyed.
[[gnu::always_inline]] inline void Entity::Insert(int index, IComponent& component)
{
    if (_count == _capacity)
        Grow();
    Held* const dense = _dense;
    std::uint8_t* const slotOf = _slotOf;
    int at = _count;
    for (; at > 0 && dense[at - 1].Index > index; --at)
    {
        dense[at] = dense[at - 1];
        slotOf[dense[at].Index] = std::uint8_t(at);
    }
    dense[at] = {&component, index};
    slotOf[index] = std::uint8_t(at);
    ++_count;
    _held[unsigned(index) >> 6] |= std::uint64_t(1) << (unsigned(index) & 63);
}

void Entity::AddComponent(int index, IComponent& component)
{
    // The refusal and the groups' part stand apart, so that an add that no group hears of stays short.
    const auto refuse = [](Entity & e, int index, IComponent& component) __attribute__((noinline, cold))
    {
        e.GiveSpare(index, component);
        if (!e._enabled)
            e.ThrowDestroyed("add", index);
        e.ThrowPresent(index);
    };
    const auto tellGroups = [](Entity & e, int index, IComponent& component) __attribute__((noinline, flatten))
    {
        try
        {
            e._context->ComponentAdded(e, index, &component);
        }
        catch (...)
        {
            e.GiveSpare(index, component);
            throw;
        }
    };
    if (!_enabled || HasComponent(index)) [[unlikely]]
        refuse(*this, index, component);
    Insert(index, component);
    if (!_context->_groupsForIndex[index].empty())
        tellGroups(*this, index, component);
}

[[gnu::flatten]] void Entity::ReplaceComponent(int index, IComponent& component)
{
    if (!_enabled)
    {
        GiveSpare(index, component);
        ThrowDestroyed("replace", index);
    }
    if (!HasComponent(index))
    {
        AddComponent(index, component);
        return;
    }
    IComponent*& slot = _dense[_slotOf[index]].Component;
    IComponent* previous = slot;
    slot = &component;
    try
    {
        _context->ComponentReplaced(*this, index, previous, &component);
    }
    catch (...)
    {
        if (previous != &component)
            GiveSpare(index, component);
        throw;
    }
    if (previous != &component)
        GiveSpare(index, *previous);
}

[[gnu::flatten]] void Entity::RemoveComponent(int index)
{
    if (!_enabled)
        ThrowDestroyed("remove", index);
    if (!HasComponent(index))
        ThrowMissing(index);
    IComponent& component = Erase(index);
    _context->ComponentRemoved(*this, index, &component);
    GiveSpare(index, component);
}

void Entity::SetFlag(int index, bool value)
{
    if (HasComponent(index) == value)
        return;
    if (value)
        AddComponent(index, theFlag);
    else
        RemoveComponent(index);
}

[[gnu::flatten]] void Entity::Destroy()
{
    if (!_enabled)
        throw EcsError(fmt::format("Cannot destroy {}: it has been destroyed already", ToString()));
    _context->BeginDestroy(*this);
    _enabled = false;
    // The dense list is kept in ascending index order, so it is walked as it stands, and none of the per-index bytes
    // is read: an entity destroyed long after it was made is cold, and each byte would be a cache line. Nothing can
    // be added to or removed from a disabled entity meanwhile. Each one's bit falls before its events, so that
    // observers see the entity losing them one by one, and can still read the ones to come; the list is emptied at
    // the end.
    const Held* const held = _dense;
    const int count = _count;
    for (int i = 0; i < count; ++i)
    {
        const int index = held[i].Index;
        IComponent& component = *held[i].Component;
        _held[unsigned(index) >> 6] &= ~(std::uint64_t(1) << (unsigned(index) & 63));
        _context->ComponentRemoved(*this, index, &component);
        GiveSpare(index, component);
    }
    _count = 0;
    _context->EntityDestroyed(*this);
}

IComponent* Entity::TakeSpare(int index)
{
    auto& spares = _context->_spares[index];
    if (spares.empty())
        return nullptr;
    IComponent* spare = spares.back();
    spares.pop_back();
    return spare;
}

void Entity::GiveSpare(int index, IComponent& component)
{
    if (&component == &theFlag)
        return;
    // A spare lets go of what its fields hold (handles, shared records), so that nothing stays alive in a pool.
    // Records of plain values are not even looked at.
    if (_context->HoldsResources(index))
        component.Clear();
    _context->_spares[index].push_back(&component);
}

IComponent& Entity::Erase(int index)
{
    // The later components move down by one, which keeps the order.
    const int slot = _slotOf[index];
    IComponent& component = *_dense[slot].Component;
    --_count;
    for (int at = slot; at < _count; ++at)
    {
        _dense[at] = _dense[at + 1];
        _slotOf[_dense[at].Index] = std::uint8_t(at);
    }
    _held[unsigned(index) >> 6] &= ~(std::uint64_t(1) << (unsigned(index) & 63));
    return component;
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

// Walks the list by position, so that an observer added meanwhile is told too, and one removed meanwhile is skipped;
// the removed ones are dropped once no delivery runs, also after an exception. Collectors are called directly.
template <class Observe>
void GroupBase::Deliver(unsigned change, Entity& entity, Observe&& observe)
{
    if (!(_wanted & change))
        return;
    // Most groups have one observer. A collector adds and removes no observer: told outside any other delivery, it
    // needs no guard. Another is told under the flag that a delivery runs, so that what it adds or removes meanwhile
    // is treated as in the walk below, which takes over if it brought others in.
    std::size_t from = 0;
    if (_observers.size() == 1 && _notifying == 0)
    {
        const Observer o = _observers.front();
        if (o.Collects)
        {
            static_cast<CollectorBase*>(o.Target)->Collect(entity);
            return;
        }
        _notifying = 1;
        try
        {
            observe(*static_cast<IGroupObserver*>(o.Target));
        }
        catch (...)
        {
            _notifying = 0;
            if (_observersRemoved)
                DropRemovedObservers();
            throw;
        }
        if (_observers.size() == 1)
        {
            _notifying = 0;
            if (_observersRemoved)
                DropRemovedObservers();
            return;
        }
        from = 1;
    }
    else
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
    for (std::size_t i = from; i < _observers.size(); ++i)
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

// An observer may refuse a change (an index whose key is held already): then the entity lets the component go again,
// and each group that had taken the change in undoes it, so that the refusal changes nothing.
[[gnu::flatten]] void ContextBase::ComponentAdded(Entity& entity, int index, IComponent* component)
{
    auto& groups = _groupsForIndex[index];
    std::size_t reached = 0;
    try
    {
        for (; reached < groups.size(); ++reached)
            groups[reached]->HandleEntity(entity, index, component, true);
    }
    catch (...)
    {
        entity.Erase(index);
        for (std::size_t i = 0; i <= reached && i < groups.size(); ++i)
            groups[i]->HandleEntity(entity, index, component, false);
        throw;
    }
}

[[gnu::flatten]] void ContextBase::ComponentRemoved(Entity& entity, int index, IComponent* component)
{
    auto& groups = _groupsForIndex[index];
    if (!entity.IsEnabled())
    {
        // Being destroyed: each group that it belonged to lets it go at the first removal that reaches it. A group of
        // several components is marked when it holds the entity; the group of this one component held it unless
        // marked as made too late.
        for (std::size_t i = 0; i < groups.size(); ++i)
        {
            GroupBase& group = *groups[i];
            const bool marked = group._destroyMark == _destroying;
            if (marked != group._single)
            {
                group._destroyMark = 0;
                group.LeaveDestroyed(entity, index, component);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i]->HandleEntity(entity, index, component, false);
}

[[gnu::flatten]] void ContextBase::ComponentReplaced(Entity& entity, int index, IComponent* previous,
                                                     IComponent* current)
{
    auto& groups = _groupsForIndex[index];
    std::size_t reached = 0;
    try
    {
        for (; reached < groups.size(); ++reached)
            groups[reached]->UpdateEntity(entity, index, previous, current);
    }
    catch (...)
    {
        entity._dense[entity._slotOf[index]].Component = previous;
        for (std::size_t i = 0; i <= reached && i < groups.size(); ++i)
            groups[i]->UpdateEntity(entity, index, current, previous);
        throw;
    }
}

void ContextBase::BeginDestroy(Entity& entity)
{
    if (_destroying)
        throw EcsError("An entity may not be destroyed while another one is being destroyed");
    _destroying = NextMark();
    for (int i = 0; i < entity._count; ++i)
        for (GroupBase* group : _multiGroupsForIndex[std::size_t(entity._dense[i].Index)])
            if (group->_destroyMark != _destroying && group->Contains(entity))
                group->_destroyMark = _destroying;
}

void ContextBase::EntityDestroyed(Entity& entity)
{
    _destroying = 0;
    Entity* last = _entities.back();
    last->_slot = entity._slot;
    _entities[std::size_t(entity._slot)] = last;
    _entities.pop_back();
    entity._slot = -1;
    if (entity._retainCount == 0)
        _reusable.push_back(&entity);
    else
        ++_retainedCount;
}

} // namespace brindle::ecs
