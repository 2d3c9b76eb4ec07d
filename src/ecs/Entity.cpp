#include "ecs/Entity.h"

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

std::size_t Entity::TailSize(int totalComponents)
{
    const std::size_t words = std::size_t(totalComponents + 63) / 64;
    return words * sizeof(std::uint64_t) + InlineComponents * sizeof(Held) + (std::size_t(totalComponents) + 7) / 8 * 8;
}

// The tail, in this order: a bit for each index, the inline components, a byte for each index.
Entity::Entity(ContextBase& context)
    : _context(&context),
      _held(static_cast<std::uint64_t*>(context._makingTail)),
      _slotOf(reinterpret_cast<std::uint8_t*>(_held + (context.TotalComponents() + 63) / 64) +
              InlineComponents * sizeof(Held)),
      _dense(reinterpret_cast<Held*>(_held + (context.TotalComponents() + 63) / 64)),
      _words((context.TotalComponents() + 63) / 64)
{
    if (!_held)
        throw EcsError("An entity can only be made by its context");
    std::fill(_held, _held + _words, 0);
}

Entity::~Entity() = default;

bool Entity::HasComponents(std::span<const int> indices) const
{
    for (int index : indices)
        if (!HasComponent(index))
            return false;
    return true;
}

bool Entity::HasAnyComponent(std::span<const int> indices) const
{
    for (int index : indices)
        if (HasComponent(index))
            return true;
    return false;
}

std::vector<int> Entity::ComponentIndices() const
{
    std::vector<int> indices;
    indices.reserve(std::size_t(_count));
    for (int word = 0; word < _words; ++word)
        for (std::uint64_t bits = _held[word]; bits; bits &= bits - 1)
            indices.push_back(word * 64 + std::countr_zero(bits));
    return indices;
}

[[gnu::flatten]] void Entity::AddComponent(int index, IComponent& component)
{
    if (!_enabled || HasComponent(index))
    {
        GiveSpare(index, component);
        if (!_enabled)
            ThrowDestroyed("add", index);
        ThrowPresent(index);
    }
    Insert(index, component);
    try
    {
        _context->ComponentAdded(*this, index, &component);
    }
    catch (...)
    {
        GiveSpare(index, component);
        throw;
    }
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
    // The held components in ascending index order, as the bits give them. Each one's bit falls before its events,
    // so that observers see the entity losing them one by one, and can still read the ones to come; the dense list
    // is emptied at the end. Nothing can be added to a disabled entity, so the bits read once stay true.
    for (int word = 0; word < _words; ++word)
    {
        for (std::uint64_t bits = _held[word]; bits; bits &= bits - 1)
        {
            const int index = word * 64 + std::countr_zero(bits);
            _held[word] &= ~(std::uint64_t(1) << (unsigned(index) & 63));
            IComponent* component = _dense[_slotOf[index]].Component;
            _context->ComponentRemoved(*this, index, component);
            GiveSpare(index, *component);
        }
    }
    _count = 0;
    _context->EntityDestroyed(*this);
}

void Entity::ReleaseSlow()
{
    if (_retainCount <= 0)
        throw EcsError(fmt::format("{} was released more often than it was retained", ToString()));
    if (--_retainCount == 0 && !_enabled)
        _context->EntityReleased(*this);
}

[[gnu::noinline, gnu::cold]] std::string Entity::ToString() const
{
    std::string text = fmt::format("Entity_{}(", _creationIndex);
    bool first = true;
    for (int index : ComponentIndices())
    {
        text += first ? "" : ", ";
        text += _context->ComponentName(index);
        first = false;
    }
    return text + ")";
}

[[gnu::noinline, gnu::cold]] void Entity::ThrowMissing(int index) const
{
    throw EcsError(fmt::format("{} has no {}", ToString(), _context->ComponentName(index)));
}

[[gnu::noinline, gnu::cold]] void Entity::ThrowPresent(int index) const
{
    throw EcsError(fmt::format("Cannot add {} to {}: it already has one", _context->ComponentName(index), ToString()));
}

[[gnu::noinline, gnu::cold]] void Entity::ThrowDestroyed(const char* action, int index) const
{
    throw EcsError(fmt::format("Cannot {} {}: entity {} of {} has been destroyed", action,
                               _context->ComponentName(index), _creationIndex, _context->Name()));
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

void Entity::Insert(int index, IComponent& component)
{
    if (_count == _capacity)
        Grow();
    _slotOf[index] = std::uint8_t(_count);
    _dense[_count++] = {&component, index};
    _held[unsigned(index) >> 6] |= std::uint64_t(1) << (unsigned(index) & 63);
}

[[gnu::noinline]] void Entity::Grow()
{
    // A slot is a byte: no entity comes near holding that many components.
    if (_count == 255)
        throw EcsError(fmt::format("{} cannot hold more components", ToString()));
    const int capacity = std::min(_capacity * 2, 255);
    std::unique_ptr<Held[]> grown(new Held[std::size_t(capacity)]);
    std::copy(_dense, _dense + _count, grown.get());
    _spilled = std::move(grown);
    _dense = _spilled.get();
    _capacity = capacity;
}

IComponent& Entity::Erase(int index)
{
    // The last component takes the place of the one that goes.
    const std::uint8_t slot = _slotOf[index];
    IComponent& component = *_dense[slot].Component;
    _dense[slot] = _dense[--_count];
    _slotOf[_dense[slot].Index] = slot;
    _held[unsigned(index) >> 6] &= ~(std::uint64_t(1) << (unsigned(index) & 63));
    return component;
}

} // namespace brindle::ecs
