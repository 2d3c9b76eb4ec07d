/*
 * Checks how a reactive system gathers entities from group changes between turns and handles them
 * when its turn comes. A change that fits the trigger collects and retains the entity; the turn
 * then filters on the entity's present state, executes what passes and lets go of the whole batch.
 * The tests count retains, filter calls and batches to show that this holds when a filter or
 * Execute throws, when the turn itself causes new changes, and when a collected entity is
 * destroyed. The last tests cover the order in which destruction takes components away, and a
 * limit on combining matchers.
 */
#include "Toy.h"

#include <gtest/gtest.h>

namespace brindle::ecs::toy
{
namespace
{

// One turn, as a feature gives it: a reactive system's own Execute overloads hide the pass.
void Turn(IExecuteSystem& system)
{
    system.Execute();
}

// Records what it was handed, and throws on request.
class PositionLog final : public ReactiveSystem<ToyEntity>
{
public:
    PositionLog(ToyContext& context, Trigger trigger) : ReactiveSystem(context, std::move(trigger)) {}

    std::vector<std::vector<int>> Batches;
    bool Fail = false;
    int Filtered = 0;

private:
    bool Filter(const ToyEntity& e) const override
    {
        // Filter is const, so the counter is reached through a cast. That is defined only while
        // the object itself is not const, as with each PositionLog made here.
        ++const_cast<PositionLog*>(this)->Filtered;
        return e.hasPosition();
    }
    void Execute(std::span<ToyEntity* const> entities) override
    {
        // The batch is recorded before the throw below, so a failed turn still counts as one entry
        // in Batches.
        auto& batch = Batches.emplace_back();
        for (ToyEntity* e : entities)
            batch.push_back(e->position().X);
        if (Fail)
            throw std::runtime_error("burnt");
    }
};

TEST(ReactiveSystem, CollectsEachEntityOnceInOrderOfFirstCollectionAndFiltersOnTheCurrentState)
{
    ToyContext context;
    PositionLog log(context, Match(Position).Added());
    ToyEntity& a = context.CreateEntity();
    ToyEntity& b = context.CreateEntity();
    // b is collected first and keeps that place through its later replace, so the batch is b then
    // a. It reads 3 and not 1 because the value is taken at the turn. The third entity is
    // collected too, but has lost its Position by then and is filtered out, which makes three
    // filter calls.
    b.AddPosition(1);
    a.AddPosition(2);
    b.ReplacePosition(3);
    ToyEntity& gone = context.CreateEntity();
    gone.AddPosition(4);
    gone.RemovePosition();

    Turn(log);
    ASSERT_EQ(log.Batches.size(), 1u);
    EXPECT_EQ(log.Batches[0], (std::vector<int>{3, 2}));

    Turn(log);
    EXPECT_EQ(log.Batches.size(), 1u) << "nothing collected, nothing executed";
    EXPECT_EQ(log.Filtered, 3) << "an idle turn filters nothing";
}

TEST(ReactiveSystem, AReplaceReachesOnlyGroupsWhoseMatcherNamesTheComponent)
{
    ToyContext context;
    PositionLog positions(context, Matcher::AllOf(Match(Position)).Added());
    PositionLog removals(context, Matcher::AllOf(Match(Position)).Removed());
    ToyEntity& e = context.CreateEntity();
    e.AddPosition(1);
    e.AddSpeed(1);
    Turn(positions);
    // Nothing has been removed yet, so this turn records no batch, and the single one expected at
    // the end can only come from the replace.
    Turn(removals);

    e.ReplaceSpeed(2);
    Turn(positions);
    EXPECT_EQ(positions.Batches.size(), 1u);

    e.ReplacePosition(5);
    Turn(positions);
    Turn(removals);
    ASSERT_EQ(positions.Batches.size(), 2u);
    EXPECT_EQ(positions.Batches[1], std::vector<int>{5});
    EXPECT_EQ(removals.Batches.size(), 1u) << "a replace is reported as removed and added";
}

TEST(ReactiveSystem, ReleasesItsBatchAfterAnExceptionAndDoesNotDeliverItAgain)
{
    ToyContext context;
    PositionLog log(context, Match(Position).Added());
    ToyEntity& e = context.CreateEntity();
    e.AddPosition(1);
    log.Fail = true;
    EXPECT_THROW(Turn(log), std::runtime_error);
    // Being collected holds a retain on the entity; a count left above zero would keep it from
    // being recycled.
    EXPECT_EQ(e.RetainCount(), 0);
    log.Fail = false;
    Turn(log);
    EXPECT_EQ(log.Batches.size(), 1u);
}

// Every entity is let go once the turn is over, passed or not; what the turn itself set off, on its own entities or
// others, is handed over at the next turn.
TEST(ReactiveSystem, LetsGoOfWhatItCollectedAndHandsWhatItsOwnTurnSetOffToTheNext)
{
    ToyContext context;
    struct Bumper final : ReactiveSystem<ToyEntity>
    {
        explicit Bumper(ToyContext& c) : ReactiveSystem(c, Match(Position).Added()) {}
        ToyEntity* Other = nullptr;
        std::vector<int> Seen;
        // Lets X of 1 and 2 through. This drops the entity at 0 and ends the chain of replaces
        // once it reaches 3.
        bool Filter(const ToyEntity& e) const override { return e.position().X > 0 && e.position().X < 3; }
        void Execute(ToyEntity& e) override
        {
            Seen.push_back(e.position().X);
            // The replace fits the system's own trigger, so the entity is collected again while
            // its turn is still running.
            e.ReplacePosition(e.position().X + 1);
            if (Other && &e != Other)
                Other->AddPosition(1);
        }
    } bumper(context);
    ToyEntity& kept = context.CreateEntity();
    kept.AddPosition(1);
    ToyEntity& dropped = context.CreateEntity();
    dropped.AddPosition(0);
    ToyEntity& other = context.CreateEntity();
    bumper.Other = &other;
    EXPECT_EQ(kept.RetainCount(), 1);

    Turn(bumper);
    EXPECT_EQ(bumper.Seen, std::vector<int>{1});
    EXPECT_EQ(dropped.RetainCount(), 0);
    EXPECT_EQ(kept.RetainCount(), 1) << "collected again by its own replace";

    // The other entity has its Position now; left set, the pointer would make the next turn add a
    // second one.
    bumper.Other = nullptr;
    Turn(bumper);
    // Turn one moves kept from 1 to 2 and gives other a 1. Turn two sees 2 and 1, turn three sees
    // only other at 2, and turn four finds it at 3 and filters it out.
    EXPECT_EQ(bumper.Seen, (std::vector<int>{1, 2, 1})) << "both changes of the first turn, in order";
    Turn(bumper);
    EXPECT_EQ(bumper.Seen, (std::vector<int>{1, 2, 1, 2}));
    Turn(bumper);
    EXPECT_EQ(bumper.Seen.size(), 4u) << "filtered out at 3";
    EXPECT_EQ(kept.RetainCount(), 0);
    EXPECT_EQ(other.RetainCount(), 0);
}

TEST(ReactiveSystem, ADestroyedEntityStaysAValidEmptyObjectWhileCollected)
{
    ToyContext context;
    PositionLog removals(context, Match(Position).Removed());
    ToyEntity& e = context.CreateEntity();
    e.AddPosition(1);
    e.Destroy();
    // The pending batch still retains e, so the context has to make another object. Once the turn
    // lets go, e becomes the one reusable object counted below.
    EXPECT_NE(&context.CreateEntity(), &e) << "not recycled while collected";
    EXPECT_EQ(removals.Filtered, 0);
    Turn(removals);
    EXPECT_EQ(removals.Filtered, 1);
    EXPECT_EQ(context.ReusableCount(), 1);
}

TEST(ReactiveSystem, DestroyingRemovesComponentsInAscendingOrderEachWithItsEvents)
{
    ToyContext context;
    std::vector<std::string> order;
    struct Watcher final : IGroupObserver
    {
        std::vector<std::string>& Order;
        explicit Watcher(std::vector<std::string>& order) : Order(order) {}
        void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override {}
        void OnEntityRemoved(GroupBase&, Entity& e, int index, IComponent*) override
        {
            Order.push_back(std::string(Names[index]) + (e.IsEnabled() ? " live" : " disabled"));
        }
        void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override {}
    } watcher(order);
    // Observers are registered, and the components added, in the reverse of index order, so the
    // ascending order expected at the end can come only from the destruction itself.
    for (Index index : {Name, Frozen, Position})
        context.GetGroup(Match(index)).AddObserver(watcher);

    ToyEntity& e = context.CreateEntity();
    e.AddName("x");
    e.isFrozen(true);
    e.AddPosition(0);
    e.Destroy();
    EXPECT_EQ(order, (std::vector<std::string>{"Position disabled", "Frozen disabled", "Name disabled"}));
}

} // namespace
} // namespace brindle::ecs::toy

namespace brindle::ecs::toy
{
namespace
{

class Picky final : public ReactiveSystem<ToyEntity>
{
public:
    explicit Picky(ToyContext& context) : ReactiveSystem(context, Match(Position).Added()) {}
    int Executed = 0;
    bool Fail = true;

private:
    bool Filter(const ToyEntity& e) const override
    {
        // Throws on the second entity, after the first has already passed the filter.
        if (Fail && e.position().X == 2)
            throw std::runtime_error("no such dish");
        return true;
    }
    void Execute(ToyEntity&) override { ++Executed; }
};

TEST(ReactiveSystem, AFailingFilterStillReleasesAndClearsTheTurn)
{
    ToyContext context;
    Picky system(context);
    ToyEntity& a = context.CreateEntity();
    ToyEntity& b = context.CreateEntity();
    a.AddPosition(1);
    b.AddPosition(2);
    EXPECT_THROW(Turn(system), std::runtime_error);
    EXPECT_EQ(a.RetainCount(), 0);
    EXPECT_EQ(b.RetainCount(), 0);
    system.Fail = false;
    Turn(system);
    // The count covers both turns: a passed the filter in the failed turn, yet was not executed,
    // because the whole batch is filtered before the first Execute.
    EXPECT_EQ(system.Executed, 0) << "the failed turn's entities are not handed over later";
}

TEST(ReactiveSystem, ADestroyedEntityNeverEntersAGroup)
{
    ToyContext context;
    // Position's index is below Speed's, so destroying takes the none-of component first.
    PositionLog entering(context, Matcher::AllOf(Match(Speed)).NoneOf(Match(Position)).Added());
    ToyEntity& e = context.CreateEntity();
    // Position has to come before Speed. The other way round, the entity would match for a moment
    // and be collected before its destruction is even tried.
    e.AddPosition(1);
    e.AddSpeed(1);
    e.Destroy();
    EXPECT_EQ(entering.Filtered, 0);
    Turn(entering);
    EXPECT_EQ(entering.Filtered, 0);
    EXPECT_EQ(context.GetGroup(Matcher::AllOf(Match(Speed)).NoneOf(Match(Position))).Count(), 0);
}

TEST(Matcher, CombinesOnlyMatchersOfOneComponent)
{
    // Each operand must name a single component, and the inner matcher names two.
    EXPECT_THROW(Matcher::AllOf(Matcher::AllOf(Match(Position), Match(Speed))), std::invalid_argument);
}

} // namespace
} // namespace brindle::ecs::toy
