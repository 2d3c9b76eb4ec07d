#include "Toy.h"

#include "ecs/Retained.h"

#include <gtest/gtest.h>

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
    e.ReplaceComponent(Position, held);
    EXPECT_EQ(e.position().X, 5);
}

TEST(Entity, DestroyedObjectsAreRecycledOnlyOnceNothingRetainsThem)
{
    ToyContext context;
    ToyEntity& first = context.CreateEntity();
    const auto firstCreation = first.CreationIndex();
    {
        Retained<ToyEntity> handle(first);
        first.Destroy();
        EXPECT_EQ(context.RetainedCount(), 1);
        ToyEntity& second = context.CreateEntity();
        EXPECT_NE(&second, &first);
        EXPECT_FALSE(handle->IsEnabled());
        second.Destroy();
    }
    EXPECT_EQ(context.RetainedCount(), 0);
    EXPECT_EQ(context.ReusableCount(), 2);

    ToyEntity& recycled = context.CreateEntity();
    EXPECT_EQ(&recycled, &first) << "the last one let go is the first one taken";
    EXPECT_EQ(recycled.CreationIndex(), firstCreation + 2);
    EXPECT_TRUE(recycled.IsEnabled());
}

TEST(Entity, ASpareInstanceKeepsItsOldValuesUntilWritten)
{
    ToyContext context;
    ToyEntity& a = context.CreateEntity();
    a.AddName("soup");
    const NameComponent* before = &a.Get<NameComponent>(Name);
    a.ReplaceName("stew");

    ToyEntity& b = context.CreateEntity();
    b.AddName("pie");
    EXPECT_EQ(&b.Get<NameComponent>(Name), before) << "the replaced instance is handed out again";
    EXPECT_EQ(a.Get<NameComponent>(Name).Value, "stew");
}

TEST(Entity, AHandleThatOutlivesItsContextLetsGoQuietly)
{
    Retained<ToyEntity> handle;
    {
        ToyContext context;
        handle = Retained<ToyEntity>(context.CreateEntity());
    }
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, EcsError);
}

} // namespace
} // namespace brindle::ecs::toy
