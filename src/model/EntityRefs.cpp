/*
 * Turns entities into ids and ids back into entities for the Game, Ui and App contexts. The
 * constructors store an id through IdOf; Entity looks it up afresh in the shared contexts on each
 * call and keeps no pointer, and Get turns a lookup that finds nothing into an exception.
 * Comparing with an entity is left to that entity's Equals.
 */
#include "model/EntityRefs.h"

#include "generated/Contexts.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

template <class E>
std::int64_t IdOf(const E* entity)
{
    // The order matters: the id is read only once the entity is known to exist and to have one.
    return entity && entity->hasId() ? entity->id().Value : -1;
}

template <class E>
E& Require(E* entity, std::int64_t id, std::string_view context)
{
    if (!entity)
        throw ecs::EcsError(fmt::format("The reference to {} entity {} resolves to no entity", context, id));
    return *entity;
}

} // namespace

GameEntityRef::GameEntityRef(const GameEntity* entity) : EntityRef(IdOf(entity)) {}

GameEntity* GameEntityRef::Entity() const
{
    // A negative id skips the lookup, so a default reference gives null without touching the
    // contexts.
    return Id < 0 ? nullptr : ContextsExtensions::GetEntityWithId(Contexts::sharedInstance().game, Id);
}

GameEntity& GameEntityRef::Get() const
{
    return Require(Entity(), Id, "Game");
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

UiEntity& UiEntityRef::Get() const
{
    return Require(Entity(), Id, "Ui");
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

AppEntity& AppEntityRef::Get() const
{
    return Require(Entity(), Id, "App");
}

bool AppEntityRef::operator==(const AppEntity& entity) const
{
    return entity.Equals(*this);
}

} // namespace brindle
