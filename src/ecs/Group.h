#pragma once

#include "ecs/Entity.h"
#include "ecs/Matcher.h"

#include <memory>
#include <vector>

namespace brindle::ecs
{

class CollectorBase;
class GroupBase;

// Which of a group's changes an observer is told of.
enum GroupChange : unsigned
{
    EntityAdded = 1,
    EntityRemoved = 2,
    EntityReplaced = 4,
    AnyGroupChange = 7,
};

// Told synchronously when an entity enters or leaves a group, or has a watched component replaced while in it.
// A replace counts as leaving and entering again. An observer that throws makes the change undone.
class IGroupObserver
{
public:
    virtual void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) = 0;
    virtual void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) = 0;
    virtual void OnEntityReplaced(GroupBase& group, Entity& entity, int index, IComponent* previous,
                                  IComponent* current) = 0;

protected:
    ~IGroupObserver() = default;
};

// The entities of one context that a matcher accepts, kept by the context as components come and go.
// A group iterates in the order its entities were created, whatever order they entered it in.
// Entries are kept sorted by creation. One that leaves is not looked for: its entry goes stale, is passed over by
// walks, is taken up again if the entity comes back, and stale entries are swept out together once they outnumber
// the members. The entry of a member that leaves from either end is dropped at once, so that entities that end
// oldest first or newest first need no sweep.
class GroupBase
{
public:
    struct Member
    {
        std::int64_t Creation;
        Entity* Target;
    };

    // A copy of the members taken when asked for. Walking it is safe whatever the loop changes;
    // it passes over members that have been destroyed (or recycled) since it was taken.
    class Snapshot
    {
    public:
        class Iterator
        {
        public:
            Iterator(const Member* at, const Member* end) : _at(at), _end(end) { Skip(); }
            Entity& operator*() const { return *_at->Target; }
            Iterator& operator++()
            {
                ++_at;
                Skip();
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            void Skip()
            {
                while (_at != _end && !(_at->Target->IsEnabled() && _at->Target->CreationIndex() == _at->Creation))
                    ++_at;
            }
            const Member* _at;
            const Member* _end;
        };

        explicit Snapshot(std::shared_ptr<const std::vector<Member>> members) : _members(std::move(members)) {}
        Iterator begin() const { return {_members->data(), _members->data() + _members->size()}; }
        Iterator end() const
        {
            const Member* last = _members->data() + _members->size();
            return {last, last};
        }
        std::size_t size() const { return _members->size(); }

    private:
        std::shared_ptr<const std::vector<Member>> _members;
    };

    // Walks the live members; changing the group during the walk makes the next step throw.
    class Iterator
    {
    public:
        Iterator(const GroupBase& group, std::size_t at) : _group(&group), _at(at), _version(group._version)
        {
            SkipStale();
        }
        Entity& operator*() const
        {
            Check();
            return *_group->_members[_at].Target;
        }
        Iterator& operator++()
        {
            Check();
            ++_at;
            SkipStale();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Check() const;
        void SkipStale()
        {
            while (_at < _group->_members.size() && !_group->Holds(_group->_members[_at]))
                ++_at;
        }
        const GroupBase* _group;
        std::size_t _at;
        unsigned _version;
    };

    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase() = default;

    const Matcher& GetMatcher() const { return _matcher; }
    int Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    bool Contains(const Entity& entity) const { return entity.IsEnabled() && Accepts(entity); }
    // The one member, or null when there is none; throws when there are more.
    Entity* SingleEntityBase() const;

    Iterator begin() const { return {*this, _head}; }
    Iterator end() const { return {*this, _members.size()}; }
    Snapshot GetEntities() const;
    // Clears the buffer, fills it with the members and hands it back.
    std::vector<Entity*>& GetEntities(std::vector<Entity*>& buffer) const;

    // An observer added once for each set of changes it wants is told once for each of them.
    void AddObserver(IGroupObserver& observer, unsigned changes = AnyGroupChange);
    void RemoveObserver(IGroupObserver& observer);
    // Expires when the group's context begins to go.
    const std::weak_ptr<int>& ContextLife() const { return _contextLife; }

protected:
    explicit GroupBase(Matcher matcher)
        : _matcher(std::move(matcher)),
          _single(_matcher.AllOfSet().size() == 1 && _matcher.AnyOfSet().empty() && _matcher.NoneOfSet().empty())
    {}

private:
    friend class ContextBase;
    friend class CollectorBase;

    // For an entity whose components changed at index: enter or leave as the matcher now says.
    void HandleEntity(Entity& entity, int index, IComponent* component, bool added);
    void UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* current);
    // For an entity being destroyed, which was a member when its destruction began: it leaves.
    void LeaveDestroyed(Entity& entity, int index, IComponent* component);
    // Enters without events: filling a group that is being made.
    void AddSilently(Entity& entity);
    void Insert(Entity& entity);
    void Leave(const Entity& entity);
    bool Accepts(const Entity& entity) const
    {
        return _single ? entity.HasComponent(_matcher.AllOfSet().front()) : _matcher.Matches(entity);
    }
    // An entry stands for a member: its entity is the one it was, and still belongs.
    bool Holds(const Member& member) const
    {
        return member.Target->CreationIndex() == member.Creation && member.Target->IsEnabled() &&
               Accepts(*member.Target);
    }
    // A collector is told directly rather than through IGroupObserver, in its place among the observers.
    void AddCollector(CollectorBase& collector, unsigned changes);
    void RemoveTarget(const void* target);
    void NotifyAdded(Entity& entity, int index, IComponent* component);
    void NotifyRemoved(Entity& entity, int index, IComponent* component);
    void NotifyReplaced(Entity& entity, int index, IComponent* previous, IComponent* current);
    void DropRemovedObservers();
    void RecountWanted();
    template <class Observe>
    void Deliver(unsigned change, Entity& entity, Observe&& observe);

    Matcher _matcher;
    // The group of one component, whose members are simply its holders: most groups.
    bool _single;
    std::vector<Member> _members;
    // Entries before this one are dead: passed over, and never taken up again even if their entity comes back.
    std::size_t _head = 0;
    int _count = 0;
    mutable std::shared_ptr<std::vector<Member>> _snapshot;
    mutable bool _snapshotStale = true;
    unsigned _version = 0;
    std::weak_ptr<int> _contextLife;
    // Marks the group as one that an entity being destroyed belongs to.
    std::uint64_t _destroyMark = 0;
    struct Observer
    {
        // An IGroupObserver, or a CollectorBase when Collects; null once removed during a delivery.
        void* Target;
        unsigned Changes;
        bool Collects;
    };
    std::vector<Observer> _observers;
    // The changes that some observer still wants: a change nobody wants is not delivered at all.
    unsigned _wanted = 0;
    int _notifying = 0;
    bool _observersRemoved = false;
};

// A group of one context's entities, typed.
template <class E>
class Group final : public GroupBase
{
public:
    explicit Group(Matcher matcher) : GroupBase(std::move(matcher)) {}

    template <class Base>
    class Typed
    {
    public:
        explicit Typed(Base base) : _base(std::move(base)) {}
        struct Iterator
        {
            decltype(std::declval<const Base&>().begin()) At;
            E& operator*() const { return static_cast<E&>(*At); }
            Iterator& operator++()
            {
                ++At;
                return *this;
            }
            bool operator==(const Iterator& other) const { return At == other.At; }
        };
        Iterator begin() const { return {_base.begin()}; }
        Iterator end() const { return {_base.end()}; }

    private:
        Base _base;
    };

    struct LiveIterator
    {
        GroupBase::Iterator At;
        E& operator*() const { return static_cast<E&>(*At); }
        LiveIterator& operator++()
        {
            ++At;
            return *this;
        }
        bool operator==(const LiveIterator& other) const { return At == other.At; }
    };

    LiveIterator begin() const { return {GroupBase::begin()}; }
    LiveIterator end() const { return {GroupBase::end()}; }
    Typed<Snapshot> GetEntities() const { return Typed<Snapshot>(GroupBase::GetEntities()); }
    std::vector<E*>& GetEntities(std::vector<E*>& buffer) const
    {
        buffer.clear();
        for (E& e : *this)
            buffer.push_back(&e);
        return buffer;
    }
    E* SingleEntity() const { return static_cast<E*>(SingleEntityBase()); }
};

} // namespace brindle::ecs
