#include "Toy.h"

#include <gtest/gtest.h>

namespace brindle::ecs::toy
{
namespace
{

std::vector<int> Positions(const Group<ToyEntity>& group)
{
    std::vector<int> xs;
    for (ToyEntity& e : group)
        xs.push_back(e.position().X);
    return xs;
}

TEST(Group, IteratesInCreationOrderWhateverOrderEntitiesEnteredIt)
{
    ToyContext context;
    auto& group = context.GetGroup(Matcher::AllOf(Match(Position), Match(Speed)));
    ToyEntity& a = context.CreateEntity();
    ToyEntity& b = context.CreateEntity();
    ToyEntity& c = context.CreateEntity();
    for (ToyEntity* e : {&a, &b, &c})
        e->AddPosition(int(e->CreationIndex()));
    c.AddSpeed(1);
    a.AddSpeed(1);
    b.AddSpeed(1);
    EXPECT_EQ(Positions(group), (std::vector<int>{0, 1, 2}));

    // A group made after the fact is in the same order.
    auto& late = context.GetGroup(Matcher::AllOf(Match(Position)));
    EXPECT_EQ(Positions(late), (std::vector<int>{0, 1, 2}));
}

TEST(Group, EqualMatchersShareOneGroupAndMatchersCombine)
{
    ToyContext context;
    auto& one = context.GetGroup(Matcher::AllOf(Match(Speed), Match(Position)));
    auto& two = context.GetGroup(Matcher::AllOf(Match(Position), Match(Speed), Match(Position)));
    EXPECT_EQ(&one, &two);

    auto& movingNotFrozen = context.GetGroup(Matcher::AnyOf(Match(Position), Match(Speed)).NoneOf(Match(Frozen)));
    ToyEntity& e = context.CreateEntity();
    e.AddSpeed(2);
    EXPECT_TRUE(movingNotFrozen.Contains(e));
    e.isFrozen(true);
    EXPECT_FALSE(movingNotFrozen.Contains(e));
    EXPECT_EQ(movingNotFrozen.GetMatcher().ToString(), "AnyOf(Position, Speed).NoneOf(Frozen)");
}

TEST(Group, ChangingAGroupWhileWalkingItThrowsAndASnapshotIsSafe)
{
    ToyContext context;
    auto& group = context.GetGroup(Matcher::AllOf(Match(Position)));
    for (int i = 0; i < 3; ++i)
        context.CreateEntity().AddPosition(i);

    EXPECT_THROW(
        {
            for (ToyEntity& e : group)
                e.RemovePosition();
        },
        EcsError);

    context.CreateEntity().AddPosition(7);
    std::vector<int> seen;
    for (ToyEntity& e : group.GetEntities())
    {
        seen.push_back(e.position().X);
        // Destroying the others while walking: the snapshot passes over them instead of visiting dead entities.
        for (ToyEntity& other : group.GetEntities())
            if (&other != &e)
                other.Destroy();
        // A recycled object must not be mistaken for the member it was.
        context.CreateEntity().AddPosition(99);
    }
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Group, SingleEntityThrowsWhenThereAreMany)
{
    ToyContext context;
    auto& group = context.GetGroup(Matcher::AllOf(Match(Frozen)));
    EXPECT_EQ(group.SingleEntity(), nullptr);
    context.CreateEntity().isFrozen(true);
    EXPECT_NE(group.SingleEntity(), nullptr);
    context.CreateEntity().isFrozen(true);
    EXPECT_THROW(group.SingleEntity(), EcsError);
}

} // namespace
} // namespace brindle::ecs::toy
