#include "model/EntityRefs.h"

#include "generated/Contexts.h"

namespace brindle
{
namespace
{

template <class E>
std::int64_t IdOf(const E* entity)
{
    return entity && entity->hasId() ? entity->id().Value : -1;
}

} // namespace

GameEntityRef::GameEntityRef(const GameEntity* entity) : EntityRef(IdOf(entity)) {}

GameEntity* GameEntityRef::Entity() const
{
    return Id < 0 ? nullptr : ContextsExtensions::GetEntityWithId(Contexts::sharedInstance().game, Id);
}

bool GameEntityRef::operator==(const GameEntity& entity) const
{
    return entity.Equals(*this);
}

UiEntityRef::UiEntityRef(const UiEntity* entity) : EntityRef(IdOf(entity)) {}

UiEntity* UiEntityRef::Entity() const
{
    return Id < 0 ? nullptr : ContextsExtensions::GetEntityWithId(Contexts::sharedInstance().ui, Id);
}

bool UiEntityRef::operator==(const UiEntity& entity) const
{
    return entity.Equals(*this);
}

AppEntityRef::AppEntityRef(const AppEntity* entity) : EntityRef(IdOf(entity)) {}

AppEntity* AppEntityRef::Entity() const
{
    return Id < 0 ? nullptr : ContextsExtensions::GetEntityWithId(Contexts::sharedInstance().app, Id);
}

bool AppEntityRef::operator==(const AppEntity& entity) const
{
    return entity.Equals(*this);
}

} // namespace brindle
