/*
 * Ties an index to its group's events for its own lifetime.
 */
#include "ecs/EntityIndex.h"

namespace brindle::ecs
{

EntityIndexBase::EntityIndexBase(std::string name, GroupBase& group)
    : _name(std::move(name)), _group(&group), _life(group.ContextLife())
{
    group.AddObserver(*this);
}

EntityIndexBase::~EntityIndexBase()
{
    // After the context has begun to go, the group pointer is not followed.
    if (!_life.expired())
        _group->RemoveObserver(*this);
}

} // namespace brindle::ecs
