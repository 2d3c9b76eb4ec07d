#pragma once

#include "model/Hash.h"

#include <cstddef>
#include <cstdint>

namespace brindle
{

class AppEntity;
class GameEntity;
class UiEntity;

// A link from one entity to another, by id: it resolves to nothing once its entity is gone, never to another one.
// -1 stands for no entity, and a reference to no entity equals nothing, not even another such reference.
template <class E>
class EntityRef
{
public:
    EntityRef() = default;
    explicit EntityRef(std::int64_t id) : Id(id) {}

    std::int64_t Id = -1;

    bool operator==(const EntityRef& other) const { return Id >= 0 && Id == other.Id; }
    // The id's two halves folded together.
    std::size_t Hash() const
    {
        return std::size_t(std::uint32_t(std::uint64_t(Id)) ^ std::uint32_t(std::uint64_t(Id) >> 32));
    }
};

// A link to a Game entity.
class GameEntityRef : public EntityRef<GameEntity>
{
public:
    using EntityRef::EntityRef;
    // The entity, or none: null, or one without an id, gives a reference to no entity.
    GameEntityRef(const GameEntity* entity);
    GameEntityRef(const GameEntity& entity) : GameEntityRef(&entity) {}

    // The live entity with this id in the shared contexts, or null.
    GameEntity* Entity() const;
    // The live entity; throws when there is none.
    GameEntity& Get() const;
    bool operator==(const GameEntityRef& other) const = default;
    bool operator==(const GameEntity& entity) const;
};

// A link to a Ui entity.
class UiEntityRef : public EntityRef<UiEntity>
{
public:
    using EntityRef::EntityRef;
    UiEntityRef(const UiEntity* entity);
    UiEntityRef(const UiEntity& entity) : UiEntityRef(&entity) {}

    UiEntity* Entity() const;
    // The live entity; throws when there is none.
    UiEntity& Get() const;
    bool operator==(const UiEntityRef& other) const = default;
    bool operator==(const UiEntity& entity) const;
};

// A link to an App entity.
class AppEntityRef : public EntityRef<AppEntity>
{
public:
    using EntityRef::EntityRef;
    AppEntityRef(const AppEntity* entity);
    AppEntityRef(const AppEntity& entity) : AppEntityRef(&entity) {}

    AppEntity* Entity() const;
    // The live entity; throws when there is none.
    AppEntity& Get() const;
    bool operator==(const AppEntityRef& other) const = default;
    bool operator==(const AppEntity& entity) const;
};

template <>
struct Hash<GameEntityRef>
{
    std::size_t operator()(const GameEntityRef& ref) const { return ref.Hash(); }
};

template <>
struct Hash<UiEntityRef>
{
    std::size_t operator()(const UiEntityRef& ref) const { return ref.Hash(); }
};

template <>
struct Hash<AppEntityRef>
{
    std::size_t operator()(const AppEntityRef& ref) const { return ref.Hash(); }
};

} // namespace brindle
