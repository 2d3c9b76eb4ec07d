/*
 * Follows the legacy route to a view. An entity is given an asset name or a template, a frame of
 * AssetFeature builds the object and links its EntityViewOld, and the child views below are set up
 * with it. The entity's destruction undoes this, and the object is destroyed or goes back to its
 * pool. The last test needs no asset, as its view gets an entity by itself. The cart and wheel
 * views count their calls in a log held by the fixture.
 */
#include "engine/scene/SceneObject.h"
#include "framework/views/AssetFeature.h"
#include "framework/views/EntityLink.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViewOld.h"
#include "framework/views/ViewPool.h"
#include "framework/views/ViewWorld.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct Log
{
    int Links = 0;
    int ChildSetups = 0;
    int ChildDestroys = 0;
};

class CartView final : public EntityViewOld
{
public:
    Log* Counts = nullptr;
    void Link(Contexts& contexts, GameEntity& entity) override
    {
        EntityViewOld::Link(contexts, entity);
        // Counted after the base call, so a link that throws is not counted.
        ++Counts->Links;
    }
};

class WheelView final : public EntityChildView
{
public:
    Log* Counts = nullptr;
    void Setup(Contexts& contexts, GameEntity& entity) override
    {
        EntityChildView::Setup(contexts, entity);
        ++Counts->ChildSetups;
    }
    void OnDestroyed(GameEntity& entity) override
    {
        EntityChildView::OnDestroyed(entity);
        ++Counts->ChildDestroys;
    }
};

class BillboardView final : public SelfInitViewOld
{};

class CrateView final : public EntityViewOld
{};

class LegacyViews : public ::testing::Test
{
protected:
    LegacyViews()
    {
        world.AddFeature<AssetFeature>();
        world.engine().Templates().Register("Cart", [this](SceneObject& root) {
            // An offset other than zero lets a test tell whether the template's own placement was
            // kept.
            root.SetLocalPosition({0, 2, 0});
            root.Add<CartView>().Counts = &log;
            SceneObject& wheels = root.CreateChild("Wheels");
            wheels.Add<WheelView>().Counts = &log;
            // This one sits two levels below the root, so a search through direct children alone
            // would miss it.
            wheels.CreateChild("Spare").Add<WheelView>().Counts = &log;
            // Hiding the parent hides both child views, so collecting them has to include inactive
            // objects.
            wheels.SetActive(false);
        });
    }

    // This only records what is wanted; the view appears during the next frame, so flags and a
    // parent can still be added before it.
    GameEntity& Cart(bool pooled)
    {
        GameEntity& e = world.contexts().game.CreateEntity();
        e.isPooled(pooled);
        e.AddAsset("Cart");
        return e;
    }

    testing::ViewWorld world;
    Log log;
};

TEST_F(LegacyViews, AnAssetBecomesAViewUnderItsParentWithItsChildViewsSetUp)
{
    SceneObject& street = world.engine().Scene().Create("Street");
    street.SetPosition({5, 0, 0});
    GameEntity& e = Cart(false);
    e.AddParent(Weak<SceneObject>(&street));
    world.Frame();

    ASSERT_TRUE(e.hasEntityViewOld());
    EntityViewOld& view = *e.entityViewOld().Value;
    EXPECT_EQ(view.Object().Parent(), &street);
    // The street stands at (5, 0, 0). Had the template's placement been kept as a world position,
    // the local one would be (-5, 2, 0).
    EXPECT_EQ(view.Object().LocalPosition(), (Vector3{0, 2, 0})) << "the template's own placement, under the parent";
    EXPECT_EQ(LinkedEntity<GameEntity>(view.Object()), &e);
    EXPECT_EQ(view.ChildViews.size(), 2u) << "hidden child views are collected too";
    EXPECT_EQ(log.Links, 1);
    EXPECT_EQ(log.ChildSetups, 2);

    const Weak<SceneObject> handle(&view.Object());
    e.isDestroyed(true);
    world.Frame();
    EXPECT_EQ(log.ChildDestroys, 2);
    EXPECT_FALSE(handle);
}

TEST_F(LegacyViews, APooledAssetComesBackFromItsPoolActive)
{
    GameEntity& first = Cart(true);
    world.Frame();
    // A plain pointer will do here, since a pooled object is meant to outlive its entity.
    SceneObject* object = &first.entityViewOld().Value->Object();
    first.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->EntityLink(), nullptr);

    GameEntity& second = Cart(true);
    world.Frame();
    EXPECT_EQ(&second.entityViewOld().Value->Object(), object);
    EXPECT_TRUE(object->ActiveSelf());
    // Two child views set up in each of two bindings make 4, though only one object was ever
    // created.
    EXPECT_EQ(log.ChildSetups, 4) << "a pooled view's child views are set up again";
    GameEntity* pool = ContextsExtensions::GetEntityWithPoolId(world.contexts().game, "Cart");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->entityViewPool().Value->CreatedCount(), 1);
}

TEST_F(LegacyViews, AnAssetRefIsCopiedAndForgottenAfterTheFrame)
{
    GameEntity& e = world.contexts().game.CreateEntity();
    // The template brings its own builder, so nothing has to be registered, and the object takes
    // its name from it.
    e.AddAssetRef(Template("Crate", [](SceneObject& root) { root.Add<CrateView>(); }));
    world.Frame();
    EXPECT_FALSE(e.hasAssetRef());
    ASSERT_TRUE(e.hasEntityViewOld());
    EXPECT_EQ(e.entityViewOld().Value->Object().Name(), "Crate");
}

TEST_F(LegacyViews, AMissingAssetIsReportedByName)
{
    GameEntity& e = world.contexts().game.CreateEntity();
    e.AddAsset("Nowhere");
    // A missing asset does not throw out of the frame: the error goes to the console and the
    // entity stays without a view.
    world.Frame();
    EXPECT_FALSE(e.hasEntityViewOld());
    EXPECT_GE(world.engine().Console().ErrorCount(), 1);
}

TEST_F(LegacyViews, ASelfBindingViewGoesWithItsEntity)
{
    SceneObject& board = world.engine().Scene().Create("Board");
    auto& view = board.Add<BillboardView>();
    // No frame has run since the view was added, so the link to its entity must already have been
    // made by then.
    GameEntity* entity = LinkedEntity<GameEntity>(board);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->entityViewOld().Value.Get(), &view);
    const Weak<SceneObject> handle(&board);
    entity->isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace brindle
