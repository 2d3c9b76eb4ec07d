/*
 * Checks that groups keep the entities their matcher accepts, in creation order, while entities
 * are made, changed, destroyed and recycled. Tests change components through ToyEntity, then
 * compare the group's walk, snapshot and count with a list worked out independently. Two long runs
 * do this over thousands of changes and over departures from either end. The remaining tests cover
 * sharing of equal matchers, the limits on walking and on single members, and observers that join,
 * leave or make groups in the middle of a notification.
 */
#include "Toy.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace brindle::ecs::toy
{
namespace
{

// Reads the X of the members in the order the group yields them. The group's matcher must
// guarantee a Position on each member, since position() is called without a check.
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
    // In a fresh context the creation indices are 0, 1 and 2, so storing them as X makes the
    // expected lists read as creation order.
    for (ToyEntity* e : {&a, &b, &c})
        e->AddPosition(int(e->CreationIndex()));
    // Speed is the component that completes the match, so the entities enter the group as c, a, b
    // while the walk still has to give a, b, c.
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
    // Neither the order of the operands nor the repeated Position makes a different matcher, so
    // the second call has to return the very same group object.
    auto& two = context.GetGroup(Matcher::AllOf(Match(Position), Match(Speed), Match(Position)));
    EXPECT_EQ(&one, &two);

    auto& movingNotFrozen = context.GetGroup(Matcher::AnyOf(Match(Position), Match(Speed)).NoneOf(Match(Frozen)));
    ToyEntity& e = context.CreateEntity();
    e.AddSpeed(2);
    EXPECT_TRUE(movingNotFrozen.Contains(e));
    // Speed still satisfies the any-of part; the none-of component alone is enough to take the
    // entity out.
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

    // Taking the Position away removes the entity from the group being walked, and the loop must
    // report that with an exception rather than carry on over a changed list.
    EXPECT_THROW(
        {
            for (ToyEntity& e : group)
                e.RemovePosition();
        },
        EcsError);

    // Gives the next walk at least one member, however many the aborted loop left behind.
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
    // The first entity visited destroys the others, and those added with 99 are not in the outer
    // snapshot, so exactly one visit remains.
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Group, SingleEntityThrowsWhenThereAreMany)
{
    ToyContext context;
    auto& group = context.GetGroup(Matcher::AllOf(Match(Frozen)));
    // No member gives null, one gives that member, and two or more throw, because there is no
    // single answer to return.
    EXPECT_EQ(group.SingleEntity(), nullptr);
    context.CreateEntity().isFrozen(true);
    EXPECT_NE(group.SingleEntity(), nullptr);
    context.CreateEntity().isFrozen(true);
    EXPECT_THROW(group.SingleEntity(), EcsError);
}

} // namespace
} // namespace brindle::ecs::toy

namespace brindle::ecs::toy
{
namespace
{

// Whatever comes and goes, each group holds exactly the live entities its matcher accepts, in creation order.
TEST(Group, AgreesWithItsMatcherThroughChurn)
{
    ToyContext context;
    // The groups are made while the context is still empty, so their members can only come from
    // later changes. groups[g] belongs to matchers[g], and the check below relies on that pairing.
    const std::vector<Matcher> matchers{Matcher::AllOf(Match(Position)), Matcher::AllOf(Match(Position), Match(Speed)),
                                        Matcher::AnyOf(Match(Position), Match(Speed)).NoneOf(Match(Frozen)),
                                        Matcher::AllOf(Match(Speed)).NoneOf(Match(Position))};
    std::vector<Group<ToyEntity>*> groups;
    for (const Matcher& m : matchers)
        groups.push_back(&context.GetGroup(m));
    std::vector<ToyEntity*> live;
    // A fixed start value gives the same sequence on each run, so a failure at a given step can be
    // repeated.
    std::uint32_t state = 7;
    auto roll = [&](std::uint32_t n) {
        // Unsigned arithmetic wraps by definition, so the overflow is harmless. The shift drops
        // the lowest bits, which repeat with short periods in a generator of this kind and would
        // make small remainders predictable.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    for (int step = 0; step < 20000; ++step)
    {
        // Refilling before the pick keeps live from being empty, so roll is not asked for a
        // remainder by zero. At step 0 the list gets its first entity and roll(1) can only choose
        // that one.
        if (live.size() < 5 || roll(10) == 0)
            live.push_back(&context.CreateEntity());
        ToyEntity& e = *live[roll(std::uint32_t(live.size()))];
        switch (roll(5))
        {
        case 0: e.hasPosition() ? e.RemovePosition() : e.AddPosition(step); break;
        case 1: e.hasSpeed() ? e.RemoveComponent(Speed) : e.AddSpeed(1); break;
        case 2: e.isFrozen(!e.isFrozen()); break;
        case 3:
            // Limited to entities that have a Position, so this case changes a value and leaves
            // membership as it was.
            if (e.hasPosition())
                e.ReplacePosition(step);
            break;
        default:
            // Destruction comes up about once in twenty steps against once in ten or more for
            // creation, so the population grows over the run while entities still come and go.
            if (roll(4) == 0)
            {
                e.Destroy();
                // Dropped at once, because the context can hand the same object out again for a
                // new entity, and live must list each object only once.
                std::erase(live, &e);
            }
        }
        // Compares at steps 0, 97, 194 and so on, 207 times in all; sorting and matching every
        // entity at each step would make the run far slower.
        if (step % 97 != 0)
            continue;
        std::vector<ToyEntity*> sorted = live;
        std::sort(sorted.begin(), sorted.end(),
                  [](ToyEntity* a, ToyEntity* b) { return a->CreationIndex() < b->CreationIndex(); });
        for (std::size_t g = 0; g < groups.size(); ++g)
        {
            // The expected list comes from asking the matcher about each live entity, without
            // using the group. Direct walking and the snapshot are separate ways to read the
            // members, so both are held against it.
            std::vector<ToyEntity*> expected, walked, snapshot;
            for (ToyEntity* candidate : sorted)
                if (matchers[g].Matches(*candidate))
                    expected.push_back(candidate);
            for (ToyEntity& member : *groups[g])
                walked.push_back(&member);
            for (ToyEntity& member : groups[g]->GetEntities())
                snapshot.push_back(&member);
            ASSERT_EQ(walked, expected) << "step " << step << ", " << matchers[g].ToString();
            ASSERT_EQ(snapshot, expected);
            ASSERT_EQ(groups[g]->Count(), int(expected.size()));
        }
    }
}

// Members that go oldest first, newest first or in turns from both ends, with newcomers and returns in between.
TEST(Group, KeepsCreationOrderWhateverEndItsMembersLeaveFrom)
{
    for (int pattern = 0; pattern < 3; ++pattern)
    {
        ToyContext context;
        auto& group = context.GetGroup(Matcher::AllOf(Match(Position)));
        std::vector<ToyEntity*> live;
        for (int i = 0; i < 200; ++i)
        {
            live.push_back(&context.CreateEntity());
            live.back()->AddPosition(i);
        }
        // Starting from 200, 150 rounds that each take out one entity leave at least 50, so
        // front() and back() have an element to return.
        for (int round = 0; round < 150; ++round)
        {
            // Pattern 0 takes the oldest, pattern 1 the newest, and pattern 2 the oldest on even
            // rounds and the newest on odd ones.
            const bool front = pattern == 0 || (pattern == 2 && round % 2 == 0);
            ToyEntity* leaving = front ? live.front() : live.back();
            // Read before the component goes, since a returning entity is given the same X again.
            const int x = leaving->position().X;
            std::erase(live, leaving);
            const bool destroyed = round % 3 == 0;
            if (destroyed)
                leaving->Destroy();
            else
                leaving->RemovePosition();
            if (round % 5 == 0)
            {
                live.push_back(&context.CreateEntity());
                live.back()->AddPosition(1000 + round);
            }
            // A destroyed entity must not be touched again, so only a removed one can return:
            // round 8 removes and restores, while round 15 destroys and restores nothing.
            if (!destroyed && round % 7 == 1)
            {
                // Coming back takes its old place among the others.
                leaving->AddPosition(x);
                // The binary search needs live sorted by creation index. That holds because
                // newcomers are appended and a returning entity is put back at its own index.
                live.insert(std::upper_bound(
                                live.begin(), live.end(), leaving,
                                [](ToyEntity* a, ToyEntity* b) { return a->CreationIndex() < b->CreationIndex(); }),
                            leaving);
            }
            std::vector<int> expected;
            for (ToyEntity* e : live)
                expected.push_back(e->position().X);
            ASSERT_EQ(Positions(group), expected) << "pattern " << pattern << ", round " << round;
            ASSERT_EQ(group.Count(), int(live.size()));
            std::vector<ToyEntity*> walked;
            group.GetEntities(walked);
            ASSERT_EQ(walked, live);
        }
    }
}

// An observer that makes groups while an entity is being destroyed: the new groups never hold it, and their counts
// stay right once it is gone.
TEST(Group, AGroupMadeWhileAnEntityIsDestroyedDoesNotHoldIt)
{
    ToyContext context;
    struct Maker final : IGroupObserver
    {
        ToyContext& Context;
        explicit Maker(ToyContext& context) : Context(context) {}
        void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override {}
        void OnEntityRemoved(GroupBase&, Entity&, int, IComponent*) override
        {
            // Making groups from inside the notification is the point of the test: the entity is
            // half taken apart at this moment, and a new group is filled from the entities that
            // exist.
            Context.GetGroup(Matcher::AllOf(Match(Speed)));
            Context.GetGroup(Matcher::AllOf(Match(Speed), Match(Frozen)));
        }
        void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override {}
    } maker(context);
    context.GetGroup(Matcher::AllOf(Match(Position))).AddObserver(maker, EntityRemoved);
    ToyEntity& other = context.CreateEntity();
    other.AddSpeed(1);
    other.isFrozen(true);
    ToyEntity& e = context.CreateEntity();
    e.AddPosition(1);
    e.AddSpeed(2);
    e.isFrozen(true);
    // Position has the lowest index and goes first, so the observer runs while e still has Speed
    // and Frozen and would match both new groups by its components alone.
    e.Destroy();
    // Equal matchers share a group, so these calls return the ones the observer made. Only other
    // may be in them; a count of 2 would mean that e had been taken in.
    for (auto* group : {&context.GetGroup(Matcher::AllOf(Match(Speed))),
                        &context.GetGroup(Matcher::AllOf(Match(Speed), Match(Frozen)))})
    {
        EXPECT_EQ(group->Count(), 1);
        EXPECT_EQ(group->SingleEntity(), &other);
    }
}

TEST(Group, TellsEachObserverOnlyTheChangesItAskedForAsObserversComeAndGo)
{
    ToyContext context;
    auto& group = context.GetGroup(Match(Position));
    struct Log final : IGroupObserver
    {
        std::string Heard;
        void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override { Heard += "a"; }
        void OnEntityRemoved(GroupBase&, Entity&, int, IComponent*) override { Heard += "r"; }
        void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override { Heard += "u"; }
    } removals, additions;
    // One cycle causes one addition, one replacement and one removal, so each letter heard can be
    // traced to a cycle.
    const auto cycle = [&] {
        ToyEntity& e = context.CreateEntity();
        e.AddPosition(1);
        e.ReplacePosition(2);
        e.Destroy();
    };

    group.AddObserver(removals, EntityRemoved);
    cycle();
    group.RemoveObserver(removals);
    group.AddObserver(additions, EntityAdded | EntityReplaced);
    cycle();
    group.AddObserver(removals, EntityRemoved);
    cycle();
    group.RemoveObserver(additions);
    cycle();
    // Removals listened in cycles one, three and four, one "r" each; additions listened in cycles
    // two and three, "au" each.
    EXPECT_EQ(removals.Heard, "rrr");
    EXPECT_EQ(additions.Heard, "auau");
}

// An observer that hands its place to another in the middle of a delivery: the newcomer hears the kinds of change that
// nobody else wanted, from the next change on, and the one that left hears nothing more.
TEST(Group, AnObserverComingInDuringADeliveryHearsWhatNobodyElseWanted)
{
    ToyContext context;
    auto& group = context.GetGroup(Match(Position));
    struct Log final : IGroupObserver
    {
        std::string Heard;
        std::function<void()> OnRemoved;
        void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override { Heard += "a"; }
        void OnEntityRemoved(GroupBase&, Entity&, int, IComponent*) override
        {
            Heard += "r";
            // Empties the member before calling, so the callback runs once, and the callable being
            // run is a temporary that stays alive until the call returns.
            if (OnRemoved)
                std::exchange(OnRemoved, nullptr)();
        }
        void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override { Heard += "u"; }
    } leaving, coming;
    // Runs while the first removal is being told. The first entity's addition and replacement went
    // by with no listener for them; the second entity's reach coming as "au", and its removal
    // finds no one.
    leaving.OnRemoved = [&] {
        group.RemoveObserver(leaving);
        group.AddObserver(coming, EntityAdded | EntityReplaced);
    };
    group.AddObserver(leaving, EntityRemoved);
    for (int i = 0; i < 2; ++i)
    {
        ToyEntity& e = context.CreateEntity();
        e.AddPosition(1);
        e.ReplacePosition(2);
        e.Destroy();
    }
    EXPECT_EQ(leaving.Heard, "r");
    EXPECT_EQ(coming.Heard, "au");
}

// A group's only observer that brings in another: the newcomer stands after it, and so hears the same change.
TEST(Group, AnObserverBroughtInByTheOnlyOneHearsTheChangeBeingTold)
{
    ToyContext context;
    auto& group = context.GetGroup(Match(Position));
    struct Log final : IGroupObserver
    {
        std::string Heard;
        std::function<void()> OnAdded;
        void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override
        {
            Heard += "a";
            if (OnAdded)
                std::exchange(OnAdded, nullptr)();
        }
        void OnEntityRemoved(GroupBase&, Entity&, int, IComponent*) override { Heard += "r"; }
        void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override { Heard += "u"; }
    } first, second;
    // The first addition makes first write "a" and then bring in second, which hears that same
    // addition. The second entity adds one letter to each, so both end with "aa".
    first.OnAdded = [&] { group.AddObserver(second, EntityAdded); };
    group.AddObserver(first, EntityAdded);
    context.CreateEntity().AddPosition(1);
    context.CreateEntity().AddPosition(2);
    EXPECT_EQ(first.Heard, "aa");
    EXPECT_EQ(second.Heard, "aa");
}

TEST(Group, AMatcherWithOnlyANoneOfSetMakesNoGroup)
{
    ToyContext context;
    // An exclusion alone does not say which entities to hold, so GetGroup refuses it; one all-of
    // component beside it is enough.
    EXPECT_THROW(context.GetGroup(Matcher().NoneOf(Match(Frozen))), EcsError);
    EXPECT_NO_THROW(context.GetGroup(Matcher::AllOf(Match(Position)).NoneOf(Match(Frozen))));
}

} // namespace
} // namespace brindle::ecs::toy
