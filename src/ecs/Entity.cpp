/*
 * Sets up an entity's component storage in the block its context allocates, and holds the
 * component queries, the last step of release, the error texts and the growth of that storage.
 * ContextBase sizes the block with TailSize and passes the tail's address through _makingTail, so
 * TailSize and the constructor must agree on the layout. Components start in the inline array
 * there and move to the heap once Grow runs.
 */
#include "ecs/Entity.h"

#include "ecs/Context.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>

namespace brindle::ecs
{
std::size_t Entity::TailSize(int totalComponents)
{
    // For 70 components the bits take 2 words (16 bytes) and the index bytes round up from 70 to
    // 72.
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
    // The context sets _makingTail only around MakeEntity, so it is null for an entity constructed
    // at any other time.
    if (!_held)
        throw EcsError("An entity can only be made by its context");
    // Only the bits are cleared; the bytes at _slotOf stay unset until written.
    std::fill(_held, _held + _words, 0);
}

Entity::~Entity() = default;

bool Entity::HasComponents(std::span<const int> indices) const
{
    // An empty list gives true here, but false in HasAnyComponent.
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
    // Each step clears the lowest set bit, so indices come out ascending: bits 0 and 2 of word 1
    // give 64 and 66.
    for (int word = 0; word < _words; ++word)
        for (std::uint64_t bits = _held[word]; bits; bits &= bits - 1)
            indices.push_back(word * 64 + std::countr_zero(bits));
    return indices;
}

void Entity::ReleaseSlow()
{
    if (_retainCount <= 0)
        throw EcsError(fmt::format("{} was released more often than it was retained", ToString()));
    // An enabled entity may reach zero and stay live; only a destroyed one goes back for reuse.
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

[[gnu::noinline]] void Entity::Grow()
{
    // A slot is a byte: no entity comes near holding that many components.
    if (_count == 255)
        throw EcsError(fmt::format("{} cannot hold more components", ToString()));
    // Doubling stops at the limit: 128 grows to 255.
    const int capacity = std::min(_capacity * 2, 255);
    std::unique_ptr<Held[]> grown(new Held[std::size_t(capacity)]);
    std::copy(_dense, _dense + _count, grown.get());
    // The copy must come first, since _dense may point into the array this assignment frees.
    _spilled = std::move(grown);
    _dense = _spilled.get();
    _capacity = capacity;
}

} // namespace brindle::ecs
