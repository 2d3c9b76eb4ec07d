/*
 * Follows entities through their life: adding, replacing and removing components, destruction, and
 * reuse of the object afterwards. A small toy context covers misuse, handles and spare components,
 * and a context of 150 component kinds covers storage and the order of removal. Observers on
 * groups record what destruction reports. The last test covers the state objects that a context
 * owns.
 */
#include "Toy.h"

#include "ecs/Retained.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace brindle::ecs::toy
{
namespace
{

TEST(Entity, MisuseThrowsAndChangesNothing)
{
    ToyContext context;
    ToyEntity& e = context.CreateEntity();
    e.AddPosition(3);

    EXPECT_THROW(e.AddPosition(4), EcsError);
    EXPECT_EQ(e.position().X, 3);
    EXPECT_THROW(e.Get<SpeedComponent>(Speed), EcsError);
    EXPECT_THROW(e.RemoveComponent(Speed), EcsError);
    EXPECT_EQ(e.ComponentCount(), 1);

    e.Destroy();
    EXPECT_FALSE(e.hasPosition());
    EXPECT_THROW(e.AddPosition(1), EcsError);
    EXPECT_THROW(e.ReplacePosition(1), EcsError);
    EXPECT_THROW(e.isFrozen(true), EcsError);
    // Clearing a flag on a destroyed entity is allowed because there is nothing to take off, while
    // setting one would add a component and throws.
    EXPECT_NO_THROW(e.isFrozen(false));
    EXPECT_THROW(e.Destroy(), EcsError);
    EXPECT_EQ(e.ComponentCount(), 0);
}

TEST(Entity, ReplaceAddsWhenAbsentAndAcceptsTheHeldInstanceItself)
{
    ToyContext context;
    ToyEntity& e = context.CreateEntity();
    e.ReplacePosition(2);
    EXPECT_EQ(e.position().X, 2);

    auto& held = e.Get<PositionComponent>(Position);
    held.X = 5;
    // The argument is the very instance the entity holds, so replacing must neither recycle it nor
    // lose the 5 written into it.
    e.ReplaceComponent(Position, held);
    EXPECT_EQ(e.position().X, 5);
}

TEST(Entity, DestroyedObjectsAreRecycledOnlyOnceNothingRetainsThem)
{
    ToyContext context;
    ToyEntity& first = context.CreateEntity();
    const auto firstCreation = first.CreationIndex();
    {
        // While the handle exists, the destroyed object is held back from reuse, so the next
        // entity has to be a different object and the handle can still be asked whether its entity
        // is enabled.
        Retained<ToyEntity> handle(first);
        first.Destroy();
        EXPECT_EQ(context.RetainedCount(), 1);
        ToyEntity& second = context.CreateEntity();
        EXPECT_NE(&second, &first);
        EXPECT_FALSE(handle->IsEnabled());
        // The second object becomes reusable here, before the first, which follows when the handle
        // goes out of scope. Reuse takes the latest, so the first comes back.
        second.Destroy();
    }
    EXPECT_EQ(context.RetainedCount(), 0);
    EXPECT_EQ(context.ReusableCount(), 2);

    ToyEntity& recycled = context.CreateEntity();
    EXPECT_EQ(&recycled, &first) << "the last one let go is the first one taken";
    // The object is the same but the creation number is new: the second entity took first + 1 and
    // this one takes first + 2. Comparing it tells a recycled entity from its predecessor.
    EXPECT_EQ(recycled.CreationIndex(), firstCreation + 2);
    EXPECT_TRUE(recycled.IsEnabled());
}

TEST(Entity, ASpareInstanceKeepsItsOldValuesUntilWritten)
{
    ToyContext context;
    ToyEntity& a = context.CreateEntity();
    a.AddName("soup");
    // Kept only to compare addresses. A replacement is written into another instance and this one
    // becomes spare, so whoever receives a spare component must set all its fields and not count
    // on defaults.
    const NameComponent* before = &a.Get<NameComponent>(Name);
    a.ReplaceName("stew");

    ToyEntity& b = context.CreateEntity();
    b.AddName("pie");
    EXPECT_EQ(&b.Get<NameComponent>(Name), before) << "the replaced instance is handed out again";
    EXPECT_EQ(a.Get<NameComponent>(Name).Value, "stew");
}

TEST(Entity, AHandleThatOutlivesItsContextLetsGoQuietly)
{
    // Declared outside the block so that the context is destroyed first. The handle must then turn
    // empty and throw when dereferenced, not point at a freed entity.
    Retained<ToyEntity> handle;
    {
        ToyContext context;
        handle = Retained<ToyEntity>(context.CreateEntity());
    }
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, EcsError);
}

// A context of 150 plain components, so that an entity can hold more than fit beside it, across three words of bits.
struct PlainComponent final : IComponent
{
    int Value = 0;
};

class WideEntity final : public Entity
{
public:
    explicit WideEntity(ContextBase& context) : Entity(context) {}
    void Add(int index)
    {
        auto& c = CreateComponent<PlainComponent>(index);
        // Ten times the index lets a later read show whether a component ended up under the wrong
        // index.
        c.Value = index * 10;
        AddComponent(index, c);
    }
    int Value(int index) const { return Get<PlainComponent>(index).Value; }
};

constexpr int WideCount = 150;

const std::array<std::string_view, WideCount>& WideNames()
{
    static const auto names = [] {
        // The views point into these strings, so the array is static and outlives the call. Each
        // string is stored in the array first and the view is taken from there, not from the
        // temporary.
        static std::array<std::string, WideCount> text;
        std::array<std::string_view, WideCount> views;
        for (int i = 0; i < WideCount; ++i)
            views[std::size_t(i)] = text[std::size_t(i)] = "C" + std::to_string(i);
        return views;
    }();
    return names;
}

class WideContext final : public Context<WideEntity>
{
public:
    WideContext() : Context({"Wide", WideNames()}) {}
};

// Records the order in which destroying takes the components off.
struct RemovalLog final : IGroupObserver
{
    std::vector<int> Removed;
    void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override {}
    void OnEntityRemoved(GroupBase&, Entity&, int index, IComponent*) override { Removed.push_back(index); }
    void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override {}
};

TEST(Entity, HoldsAnyNumberOfComponentsAndARecycledObjectStartsEmpty)
{
    WideContext context;
    RemovalLog log;
    // Out of order on purpose, and with both ends of each 64-bit word: 0 and 63, 64 and 127, 128
    // and 149, the last index.
    const std::vector<int> held{149, 3, 64, 0, 127, 65, 12, 63, 100, 1, 128, 77};
    for (int index : held)
        context.SingleGroup(index).AddObserver(log, EntityRemoved);

    WideEntity& e = context.CreateEntity();
    for (int index : held)
        e.Add(index);
    e.RemoveComponent(64);
    e.RemoveComponent(149);
    e.Add(149);
    ASSERT_EQ(e.ComponentCount(), int(held.size()) - 1);
    for (int index : held)
    {
        if (index == 64)
            continue;
        EXPECT_EQ(e.Value(index), index * 10) << index;
    }
    EXPECT_FALSE(e.HasComponent(64));
    EXPECT_FALSE(e.HasComponent(2));
    EXPECT_EQ(e.ComponentIndices(), (std::vector<int>{0, 1, 3, 12, 63, 65, 77, 100, 127, 128, 149}));

    // The observers also logged the removals of 64 and 149 above, which are not part of what
    // Destroy reports.
    log.Removed.clear();
    e.Destroy();
    EXPECT_EQ(log.Removed, (std::vector<int>{0, 1, 3, 12, 63, 65, 77, 100, 127, 128, 149}));

    WideEntity& recycled = context.CreateEntity();
    ASSERT_EQ(&recycled, &e);
    EXPECT_EQ(recycled.ComponentCount(), 0);
    for (int index : held)
        EXPECT_FALSE(recycled.HasComponent(index)) << index;
    recycled.Add(5);
    EXPECT_EQ(recycled.ComponentIndices(), std::vector<int>{5});
    EXPECT_EQ(recycled.Value(5), 50);
}

// Counts what a group of several components tells of leaving members.
struct LeaveCount final : IGroupObserver
{
    int Left = 0;
    void OnEntityAdded(GroupBase&, Entity&, int, IComponent*) override {}
    void OnEntityRemoved(GroupBase&, Entity&, int, IComponent*) override { ++Left; }
    void OnEntityReplaced(GroupBase&, Entity&, int, IComponent*, IComponent*) override {}
};

TEST(Entity, DestroyingTakesAnyNumberOfComponentsOffInAscendingOrderAndLeavesEachGroupOnce)
{
    for (int held : {1, 5, 16, 17, 60})
    {
        WideContext context;
        RemovalLog log;
        // Distinct indices in a scrambled order, spread over every word of bits.
        std::vector<int> indices;
        // 37 and 150 have no common factor, so the indices do not repeat for any size used here;
        // the series starts 11, 48, 85, 122, 9.
        for (int i = 0; i < held; ++i)
            indices.push_back((i * 37 + 11) % WideCount);
        for (int index : indices)
            context.SingleGroup(index).AddObserver(log, EntityRemoved);
        // Finds the lowest index the entity will not hold. That is 0 for all these sizes, as the
        // series reaches 0 only at i = 97.
        int absent = 0;
        while (std::find(indices.begin(), indices.end(), absent) != indices.end())
            ++absent;
        const auto wide = [&](int index) { return Matcher::Single(index, WideNames()); };
        // Groups of several components, naming indices in different words, and one that the entity never enters.
        GroupBase& all = context.GetGroupBase(Matcher::AllOf(wide(indices.front()), wide(indices.back())));
        GroupBase& any = context.GetGroupBase(Matcher::AnyOf(wide(indices.back()), wide(absent)));
        GroupBase& none = context.GetGroupBase(Matcher::AllOf(wide(indices.front()), wide(absent)));
        LeaveCount leftAll, leftAny, leftNone;
        all.AddObserver(leftAll, EntityRemoved);
        any.AddObserver(leftAny, EntityRemoved);
        none.AddObserver(leftNone, EntityRemoved);

        WideEntity& e = context.CreateEntity();
        for (int index : indices)
            e.Add(index);
        // The entity is in the first two groups and not in the third, which needs the absent
        // component.
        ASSERT_EQ(all.Count() + any.Count() + none.Count(), 2) << held;
        e.Destroy();

        std::vector<int> ascending = indices;
        std::sort(ascending.begin(), ascending.end());
        EXPECT_EQ(log.Removed, ascending) << held;
        // The entity leaves this group when the first of its two named components goes; taking off
        // the second must not report it again. With one component held, both names are the same
        // index.
        EXPECT_EQ(leftAll.Left, 1) << held;
        EXPECT_EQ(leftAny.Left, 1) << held;
        EXPECT_EQ(leftNone.Left, 0) << held;
        EXPECT_EQ(all.Count() + any.Count() + none.Count(), 0) << held;
    }
}

struct Tally
{
    int Value = 0;
    // Null unless a test sets it, so the Tally that the other context makes for itself is
    // destroyed without writing anywhere.
    bool* Gone = nullptr;
    ~Tally()
    {
        if (Gone)
            *Gone = true;
    }
};

TEST(Context, KeepsOneStateOfEachKindUntilItGoes)
{
    // Must outlive the context, because the Tally writes through this pointer when the context
    // takes its state down with it.
    bool gone = false;
    {
        ToyContext context;
        ToyContext other;
        // The first request creates the state with its default values, and later ones return the
        // same object, which is why the 3 is still there below.
        context.State<Tally>().Value = 3;
        context.State<Tally>().Gone = &gone;
        EXPECT_EQ(context.State<Tally>().Value, 3);
        EXPECT_EQ(other.State<Tally>().Value, 0) << "each context has its own";
        EXPECT_EQ(context.State<std::string>(), "") << "and one of each kind";
    }
    EXPECT_TRUE(gone);
}

} // namespace
} // namespace brindle::ecs::toy
