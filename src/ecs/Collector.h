#pragma once

#include "ecs/Group.h"

#include <memory>
#include <span>
#include <vector>

namespace brindle::ecs
{

// Gathers the entities that entered or left some groups, each once, in order of first collection.
// It retains what it holds, so a collected entity that is destroyed stays a valid, empty object until cleared.
// Collecting only appends; repeats are dropped when the entities are asked for, or once they pile up.
// Its groups call it directly, for the changes its watches name.
class CollectorBase
{
public:
    struct Watch
    {
        GroupBase* Group;
        GroupEvent Event;
    };

    explicit CollectorBase(std::vector<Watch> watches);
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;
    ~CollectorBase();

    // A collector collects from its making until deactivated; deactivating also clears it.
    void Activate();
    void Deactivate();

    bool Empty() const { return _entities.empty(); }
    int Count()
    {
        Dedupe();
        return int(_entities.size());
    }
    std::span<Entity* const> Entities()
    {
        Dedupe();
        return _entities;
    }
    void Clear();
    // Hands the collected entities over in the empty list into, with their retains, and leaves the collector empty
    // and holding into's old storage.
    void TakeEntities(std::vector<Entity*>& into);

private:
    friend class GroupBase;

    // A group tells only of the changes that one of the watches on it wants: each is collected.
    void Collect(Entity& entity)
    {
        if (!_entities.empty() && _entities.back() == &entity)
            return;
        entity.Retain();
        _entities.push_back(&entity);
        _deduped = false;
        if (_entities.size() > _dedupeAt)
            DedupeGrown();
    }
    void Dedupe();
    void DedupeGrown();

    std::vector<Watch> _watches;
    std::vector<std::weak_ptr<int>> _lives;
    std::vector<Entity*> _entities;
    bool _deduped = true;
    // Repeats are dropped once the list grows past this, so that it stays in step with the context's entities.
    std::size_t _dedupeAt = 64;
    bool _active = false;
};

} // namespace brindle::ecs
