#include "Toy.h"

#include <gtest/gtest.h>

namespace brindle::ecs::toy
{
namespace
{

using PositionIndex = PrimaryEntityIndex<ToyEntity, int>;

PositionIndex& MakeIndex(ToyContext& context)
{
    auto index = std::make_unique<PositionIndex>(
        "Position", context.GetGroup(Match(Position)), [](const ToyEntity& e, const IComponent* changed) {
            return changed ? static_cast<const PositionComponent*>(changed)->X : e.position().X;
        });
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

TEST(FlatHashMap, AgreesWithTheStandardMapThroughChurn)
{
    FlatHashMap<int, int> flat;
    std::unordered_map<int, int> reference;
    std::uint32_t state = 12345;
    for (int step = 0; step < 200000; ++step)
    {
        state = state * 1664525u + 1013904223u;
        const int key = int(state >> 22);
        if (state & 1)
        {
            EXPECT_EQ(flat.Insert(key, step), reference.emplace(key, step).second);
        }
        else
        {
            EXPECT_EQ(flat.Erase(key), reference.erase(key) == 1);
        }
    }
    EXPECT_EQ(flat.Size(), reference.size());
    for (auto& [key, value] : reference)
    {
        const int* found = flat.Find(key);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, value);
    }
}

} // namespace
} // namespace brindle::ecs::toy
