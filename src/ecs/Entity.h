#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace brindle::ecs
{

class ContextBase;

// A record held by an entity: public fields and no behaviour. The virtual destructor lets a context free its pools.
struct IComponent
{
    virtual ~IComponent() = default;
    // Lets go of whatever the fields hold; a record of plain values has nothing to let go.
    virtual void Clear() {}
};

// What every flag holds: a flag carries no data, so one instance serves them all.
struct FlagComponent final : IComponent
{};

// Misuse of the framework: reading an absent component, changing a destroyed entity, a second unique, a key held twice.
class EcsError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// An entity of one context. It holds its components densely, beside a bit and a byte for each of the context's
// component indices (whether it holds it, and where), so that it costs what it holds and not what its context could.
// Entities are made and recycled by their context, which keeps each object at one address for its whole run.
class Entity
{
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    ContextBase& Owner() const { return *_context; }
    // Rises with each entity the context makes, a recycled object included: groups iterate in this order.
    std::int64_t CreationIndex() const { return _creationIndex; }
    // False from the moment the entity is destroyed.
    bool IsEnabled() const { return _enabled; }
    int RetainCount() const { return _retainCount; }

    bool HasComponent(int index) const { return (_held[unsigned(index) >> 6] >> (unsigned(index) & 63)) & 1; }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    int ComponentCount() const { return int(_dense.size()); }
    std::vector<int> ComponentIndices() const;

    IComponent& GetComponent(int index) const
    {
        if (!HasComponent(index))
            ThrowMissing(index);
        return *_dense[_slotOf[index]].Component;
    }
    template <class T>
    T& Get(int index) const
    {
        return static_cast<T&>(GetComponent(index));
    }

    // A component instance for index, taken from the context's spares when there is one. A spare keeps its old values.
    template <class T>
    T& CreateComponent(int index)
    {
        if (IComponent* spare = TakeSpare(index))
            return static_cast<T&>(*spare);
        return *new T;
    }

    // Each throws and changes nothing when the entity is destroyed, or when the slot is taken (add) or empty (remove).
    // The instance handed to a failed add or replace goes back to the context's spares.
    void AddComponent(int index, IComponent& component);
    void ReplaceComponent(int index, IComponent& component);
    void RemoveComponent(int index);
    // Writing a flag's current value does nothing.
    void SetFlag(int index, bool value);

    // Removes every component in ascending index order, each with its group events, then retires the entity.
    // While something retains it, it stays a valid, empty object and is not recycled.
    void Destroy();

    void Retain() { ++_retainCount; }
    void Release();

    std::string ToString() const;

protected:
    explicit Entity(ContextBase& context);

private:
    friend class ContextBase;
    friend class CollectorBase;

    [[noreturn]] void ThrowMissing(int index) const;
    [[noreturn]] void ThrowDestroyed(const char* action, int index) const;
    IComponent* TakeSpare(int index);
    void GiveSpare(int index, IComponent& component);
    void Insert(int index, IComponent& component);
    IComponent& Erase(int index);

    ContextBase* _context;
    int _words = 0;
    struct Held
    {
        IComponent* Component;
        int Index;
    };
    // One block: a bit for each index, then where each held component stands in _dense.
    std::unique_ptr<std::uint64_t[]> _table;
    std::uint64_t* _held;
    std::uint8_t* _slotOf;
    std::vector<Held> _dense;
    std::int64_t _creationIndex = -1;
    int _retainCount = 0;
    int _slot = -1;
    std::uint64_t _mark = 0;
    bool _enabled = false;
};

} // namespace brindle::ecs
