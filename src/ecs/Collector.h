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
class CollectorBase : private IGroupObserver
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
    void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void OnEntityReplaced(GroupBase& group, Entity& entity, int, IComponent*, IComponent*) override
    {
        Collect(group, entity, GroupEvent::AddedOrRemoved);
    }
    void Collect(GroupBase& group, Entity& entity, GroupEvent happened);
    void Dedupe();

    std::vector<Watch> _watches;
    std::vector<std::weak_ptr<int>> _lives;
    std::vector<Entity*> _entities;
    bool _deduped = true;
    bool _active = false;
};

} // namespace brindle::ecs
