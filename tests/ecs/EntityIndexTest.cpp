/*
 * Tests two lookup structures of the entity system. A primary index follows a group and maps a key
 * taken from a component to the one entity that holds it, and a flat hash map is driven through
 * long runs of inserts and erases beside std::unordered_map. The runs use a fixed pseudo-random
 * sequence, so a failure repeats exactly.
 */
#include "Toy.h"

#include <gtest/gtest.h>
#include <unordered_map>
#include <vector>

namespace brindle::ecs::toy
{
namespace
{

using PositionIndex = PrimaryEntityIndex<ToyEntity, int>;

PositionIndex& MakeIndex(ToyContext& context)
{
    // The key comes from the component passed in when there is one, and from the entity otherwise.
    // On a change from 7 to 8 the entry under 7 has to be found by the old component, whatever the
    // entity holds by then.
    auto index = std::make_unique<PositionIndex>(
        "Position", context.GetGroup(Match(Position)), [](const ToyEntity& e, const IComponent* changed) {
            return changed ? static_cast<const PositionComponent*>(changed)->X : e.position().X;
        });
    // The context takes ownership in the next statement, so the reference is taken while the
    // pointer still holds the index.
    auto& held = *index;
    context.AddEntityIndex("Position", std::move(index));
    return held;
}

TEST(PrimaryEntityIndex, FollowsItsKeyAndForgetsTheDestroyed)
{
    ToyContext context;
    ToyEntity& early = context.CreateEntity();
    early.AddPosition(1);
    PositionIndex& index = MakeIndex(context);
    EXPECT_EQ(index.Get(1), &early) << "filled from the group that existed";

    ToyEntity& e = context.CreateEntity();
    e.AddPosition(7);
    e.ReplacePosition(8);
    EXPECT_EQ(index.Get(7), nullptr);
    EXPECT_EQ(index.Get(8), &e);
    e.Destroy();
    EXPECT_EQ(index.Get(8), nullptr);
    EXPECT_EQ(&context.GetEntityIndex("Position"), &index);
    EXPECT_THROW(context.GetEntityIndex("Speed"), EcsError);
}

TEST(PrimaryEntityIndex, AKeyHeldTwiceIsAnError)
{
    ToyContext context;
    MakeIndex(context);
    context.CreateEntity().AddPosition(3);
    EXPECT_THROW(context.CreateEntity().AddPosition(3), EcsError);
    EXPECT_THROW(MakeIndex(context), EcsError) << "a name is registered once";
}

template <class Map, class Key>
void ExpectSameEntries(const Map& flat, const std::unordered_map<Key, int>& reference)
{
    EXPECT_EQ(flat.Size(), reference.size());
    for (auto& [key, value] : reference)
    {
        const int* found = flat.Find(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, value);
    }
    // The loop above finds missing or wrong entries; this walk finds surplus ones. A key unknown
    // to the reference makes at() throw, and a key visited twice makes the count too high.
    std::size_t visited = 0;
    flat.ForEach([&](const Key& key, int value) {
        ++visited;
        EXPECT_EQ(reference.at(key), value);
    });
    EXPECT_EQ(visited, reference.size());
}

TEST(FlatHashMap, AgreesWithTheStandardMapThroughChurn)
{
    FlatHashMap<int, int> flat;
    std::unordered_map<int, int> reference;
    std::uint32_t state = 12345;
    for (int step = 0; step < 200000; ++step)
    {
        state = state * 1664525u + 1013904223u;
        // The top ten bits give keys from 0 to 1023, so each comes up many times. Multiplier and
        // increment are both odd, so the low bit flips at every step and erases alternate with
        // inserts, starting with an erase on the empty map.
        const int key = int(state >> 22);
        if (state & 1)
        {
            // Inserting a held key must report false and keep the old value, as emplace does; the
            // final comparison would show an overwritten one.
            EXPECT_EQ(flat.Insert(key, step), reference.emplace(key, step).second);
        }
        else
        {
            EXPECT_EQ(flat.Erase(key), reference.erase(key) == 1);
        }
    }
    ExpectSameEntries(flat, reference);
}

// Ids as the game hands them out: rising, most of them short-lived and gone oldest first, some kept for good, some
// gone out of turn. Kept as they are, new ids wrap round onto the places of the ones that stay.
TEST(FlatHashMap, KeepsRisingKeysThroughChurn)
{
    FlatHashMap<std::int64_t, int, SequentialHash> flat;
    std::unordered_map<std::int64_t, int> reference;
    std::vector<std::int64_t> alive;
    std::size_t oldest = 0;
    std::uint32_t state = 777;
    for (std::int64_t id = 0; id < 100000; ++id)
    {
        state = state * 1664525u + 1013904223u;
        ASSERT_TRUE(flat.Insert(id, int(id)));
        EXPECT_FALSE(flat.Insert(id, 0)) << "a key is held once";
        reference.emplace(id, int(id));
        if (state % 97 == 0)
            continue; // kept for good
        alive.push_back(id);
        // The window of recent ids is allowed to grow to between 300 and 555 before one is taken
        // out, either the oldest or one from anywhere in the window.
        if (alive.size() - oldest > 300 + (state >> 24))
        {
            const std::size_t gone = (state & 8) ? oldest++ : oldest + (state >> 8) % (alive.size() - oldest);
            if (alive[gone] < 0)
                continue;
            EXPECT_TRUE(flat.Erase(alive[gone]));
            EXPECT_FALSE(flat.Erase(alive[gone]));
            reference.erase(alive[gone]);
            // The slot is marked instead of removed, so positions in the list and the oldest
            // counter stay valid. A marked slot picked again is skipped.
            alive[gone] = -1;
        }
    }
    ExpectSameEntries(flat, reference);
}

} // namespace
} // namespace brindle::ecs::toy
