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
// The bits, the bytes and room for its first few components lie in the same block as the object itself.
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
    int ComponentCount() const { return _count; }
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
    void Release()
    {
        // Only the last release of a destroyed entity, or one too many, has more to do.
        if (_retainCount > 1 || (_retainCount == 1 && _enabled))
            --_retainCount;
        else
            ReleaseSlow();
    }

    std::string ToString() const;

    // Where a context places the bits, the bytes and the first components of an entity of totalComponents indices:
    // the size of that area, which follows the entity object in the same block.
    static std::size_t TailSize(int totalComponents);

protected:
    // Made only by a context, which has placed the object at the head of a block with room for the tail.
    explicit Entity(ContextBase& context);

private:
    friend class ContextBase;
    friend class CollectorBase;

    struct Held
    {
        IComponent* Component;
        int Index;
    };
    // Components an entity holds without a block of their own.
    static constexpr int InlineComponents = 8;

    [[noreturn]] void ThrowMissing(int index) const;
    [[noreturn]] void ThrowDestroyed(const char* action, int index) const;
    [[noreturn]] void ThrowPresent(int index) const;
    void ReleaseSlow();
    IComponent* TakeSpare(int index);
    void GiveSpare(int index, IComponent& component);
    void Insert(int index, IComponent& component);
    void Grow();
    IComponent& Erase(int index);

    ContextBase* _context;
    std::uint64_t* _held;
    std::uint8_t* _slotOf;
    Held* _dense;
    int _words;
    int _count = 0;
    int _capacity = InlineComponents;
    int _retainCount = 0;
    std::int64_t _creationIndex = -1;
    int _slot = -1;
    bool _enabled = false;
    std::uint64_t _mark = 0;
    // Where the components go once the inline room is full; kept when the entity is recycled.
    std::unique_ptr<Held[]> _spilled;
};

} // namespace brindle::ecs
