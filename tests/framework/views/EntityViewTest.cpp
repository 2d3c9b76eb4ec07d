/*
 * Follows a view through its life with an entity. A template builds an object with a proxy and its
 * views, AddViewFromTemplate links it and runs Setup, and the entity's destruction runs Cleanup,
 * after which the object is destroyed or laid in a pool. The test views write to logs owned by the
 * fixture or the test, so calls can be counted and put in order. Listeners are told and entities
 * removed during a frame, which is why world.Frame() stands between a change and its check. The
 * last tests cover converting a placed object and the plain Pool.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/views/ConvertToEntity.h"
#include "framework/views/EntityLink.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "framework/views/Pool.h"
#include "framework/views/ViewPool.h"
#include "framework/views/ViewWorld.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// A lamp that glows while its entity has Notification, hears every banner change and breathes while it is shown.
struct LampLog
{
    // Raised in Setup, so it counts bindings and not objects: one pooled lamp bound a thousand
    // times adds a thousand.
    int Links = 0;
    int Cleanups = 0;
    int Notifications = 0;
    int Banners = 0;
};

class LampView final : public GameEntityView, public INotificationListener, public IAnyShowBannerListener
{
public:
    // BuildLamp fills in both this and Glow before the view is linked; Setup uses them without
    // checking.
    LampLog* Log = nullptr;
    Weak<SceneObject> Glow;

    void OnNotification(GameEntity&) override { ++Log->Notifications; }
    void OnAnyShowBanner(GameEntity&) override { ++Log->Banners; }
    void Cleanup() override
    {
        ++Log->Cleanups;
        // This class stops nothing itself. The tween and the listeners from Setup are left to the
        // base class and the binding, so the call can't be dropped.
        GameEntityView::Cleanup();
    }
    bool Breathing() { return Binding().Animation().IsActive(); }

protected:
    void Setup() override
    {
        ++Log->Links;
        Entity().AddNotificationListener(Weak<INotificationListener>(this));
        // Notifications concern the view's own entity, but a banner change can come from any
        // entity in the context. That listener therefore goes through the binding, so that it ends
        // with it and a pooled lamp is not told.
        Binding().GameListeners(LinkedContexts()).AddAnyShowBannerListener(Weak<IAnyShowBannerListener>(this));
        auto& engine = Engine();
        // The tween swings back and forth until it is stopped, so it is handed to the binding,
        // which Breathing() asks about.
        Binding().Play(engine.Tweens().Scale(*Glow, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo));
    }
};

// A second view on the same object, which only counts.
class ShadeView final : public GameEntityView
{
public:
    // Points to a list owned by the test, which must outlive the view because Cleanup still writes
    // to it.
    std::vector<std::string>* Order = nullptr;
    void Cleanup() override
    {
        Order->push_back("shade cleanup");
        GameEntityView::Cleanup();
    }

protected:
    void Setup() override { Order->push_back("shade setup"); }
};

class UiBadgeView final : public UiEntityView
{
protected:
    void Setup() override {}
};

void BuildLamp(SceneObject& root, LampLog& log)
{
    // The proxy on the root ties the views to an entity; a template without one is refused, as the
    // Bare case further down shows.
    root.Add<GameEntityViewProxy>();
    auto& lamp = root.Add<LampView>();
    lamp.Log = &log;
    lamp.Glow = root.CreateChild("Glow");
}

void BuildBadge(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    root.Add<UiBadgeView>();
}

class EntityViews : public ::testing::Test
{
protected:
    EntityViews()
    {
        world.engine().Templates().Register("Lamp", [this](SceneObject& root) { BuildLamp(root, log); });
        world.engine().Templates().Register("Badge", BuildBadge);
    }

    GameEntity& PooledLamp()
    {
        GameEntity& e = game().CreateEntity();
        e.isPooled(true);
        GameEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template("Lamp"));
        return e;
    }
    GameContext& game() { return world.contexts().game; }

    testing::ViewWorld world;
    LampLog log;
};

TEST_F(EntityViews, AViewHearsItsEntityAndIsUnboundAndDestroyedWhenTheEntityGoes)
{
    GameEntity& e = game().CreateEntity();
    SceneObject* object = GameEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template("Lamp"));
    ASSERT_NE(object, nullptr);
    // Linking leaves three traces: the entity knows its template id and its object, and the object
    // knows its entity.
    EXPECT_EQ(e.viewTemplateId().Value, "Lamp");
    EXPECT_EQ(e.viewObjectLink().Value.Get(), object);
    EXPECT_EQ(LinkedEntity<GameEntity>(*object), &e);

    e.isNotification(true);
    game().isShowBanner(true);
    world.Frame();
    EXPECT_EQ(log.Notifications, 1);
    EXPECT_EQ(log.Banners, 1);

    // The weak handle turns empty when the object is destroyed, which a plain pointer couldn't
    // tell.
    const Weak<SceneObject> handle(object);
    e.isDestroyed(true);
    world.Frame();
    EXPECT_EQ(log.Cleanups, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(game().Count(), 1) << "only the banner's entity is left";
}

TEST_F(EntityViews, OpeningAndClosingAPooledViewAThousandTimesLeavesNothingBehind)
{
    int objects = 0, entities = 0, components = 0;
    SceneObject* first = nullptr;
    for (int i = 0; i < 1000; ++i)
    {
        GameEntity& e = PooledLamp();
        world.Frame();
        SceneObject* object = e.viewObjectLink().Value.Get();
        if (i == 0)
            first = object;
        EXPECT_EQ(object, first) << "the pool hands out its one object again";
        game().isShowBanner(true);
        world.Frame();
        game().isShowBanner(false);
        // The banner was told once while the lamp was bound. Switching it off and destroying the
        // entity before the next frame adds no second call, so 1000 rounds give a count of 1000.
        e.isDestroyed(true);
        world.Frame();
        // The counts are taken after the first round, not before it, because that round creates
        // the pool and its one object, and both stay. Later rounds must add nothing to them.
        if (i == 0)
        {
            objects = world.Objects();
            entities = world.Entities();
            components = world.Components();
        }
    }
    EXPECT_EQ(world.Objects(), objects);
    EXPECT_EQ(world.Entities(), entities);
    EXPECT_EQ(world.Components(), components);
    auto& lamp = first->Require<LampView>();
    EXPECT_EQ(log.Links, 1000);
    EXPECT_EQ(log.Cleanups, 1000);
    // The lamp lies in the pool now, so this banner must leave the count as it was.
    game().isShowBanner(true);
    world.Frame();
    EXPECT_EQ(log.Banners, 1000) << "told once a binding, never while it lies in the pool";
    EXPECT_FALSE(lamp.Breathing());
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(EntityViews, APooledObjectComesBackActiveAtTheParentWithItsScaleReset)
{
    SceneObject& parent = world.engine().Scene().Create("Street");
    parent.SetPosition({10, 0, 0});

    GameEntity& a = PooledLamp();
    SceneObject& object = *a.viewObjectLink().Value;
    // A scale of 3 makes the reset visible when the object is handed out again.
    object.SetLocalScale(Vector3{3.0f});
    a.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.Parent()->Name(), "[Pool] - Lamp");

    GameEntity& b = game().CreateEntity();
    b.isPooled(true);
    SceneObject* again = GameEntityExtensions::AddViewFromTemplate(world.contexts(), b, Template("Lamp"), &parent);
    EXPECT_EQ(again, &object);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.LocalScale(), Vector3{1.0f});
    // The reused object lands on its parent, at world (10, 0, 0). The fresh copy below, under the
    // same parent, stays at world zero.
    EXPECT_EQ(object.Position(), (Vector3{10, 0, 0}));

    GameEntity& unpooled = game().CreateEntity();
    SceneObject* copy =
        GameEntityExtensions::AddViewFromTemplate(world.contexts(), unpooled, Template("Lamp"), &parent);
    EXPECT_EQ(copy->Position(), Vector3{0.0f}) << "a new copy takes its position as a world value";

    // Both pooled lamps share one pool, and the unpooled copy adds none.
    int pools = 0;
    for (GameEntity* e : game().GetEntities())
        pools += e->hasPool();
    EXPECT_EQ(pools, 1);
}

TEST_F(EntityViews, EveryViewOnTheRootIsBoundAndUnboundInOrder)
{
    std::vector<std::string> order;
    world.engine().Templates().Register("ShadedLamp", [&](SceneObject& root) {
        BuildLamp(root, log);
        root.Add<ShadeView>().Order = &order;
    });
    GameEntity& e = game().CreateEntity();
    SceneObject& object = *GameEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template("ShadedLamp"));
    EXPECT_EQ(log.Links, 1);
    // Only ShadeView writes to this list; what LampView did is read from the counts in the log.
    EXPECT_EQ(order, std::vector<std::string>{"shade setup"});
    const Weak<SceneObject> handle(&object);
    e.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(log.Cleanups, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"shade setup", "shade cleanup"}));
}

TEST_F(EntityViews, AProxyCleanedUpTwiceOrWhileUnboundDoesNothingMore)
{
    GameEntity& e = game().CreateEntity();
    SceneObject& object = *GameEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template("Lamp"));
    auto& proxy = object.Require<GameEntityViewProxy>();
    // Calling the proxy directly unbinds the view while its entity lives on. The second call, and
    // later the entity's own end, find nothing bound, so the count stays at 1.
    proxy.Cleanup();
    proxy.Cleanup();
    EXPECT_EQ(log.Cleanups, 1);
    EXPECT_EQ(object.EntityLink(), nullptr);
    // The object is only marked for destruction so far, which is why the reference can still be
    // read before the frame below.
    EXPECT_TRUE(object.IsDestroying());
    e.isDestroyed(true);
    world.Frame();
    EXPECT_EQ(log.Cleanups, 1);
}

TEST_F(EntityViews, ANestedViewOfAnotherEntityIsDestroyedWhileTheOuterOneIsPooled)
{
    GameEntity& outer = PooledLamp();
    SceneObject& outerObject = *outer.viewObjectLink().Value;
    GameEntity& inner = game().CreateEntity();
    // The inner view hangs below an object that is about to be pooled. If it stayed there, the
    // next user of the outer object would get another entity's view along with it.
    SceneObject& innerObject =
        *GameEntityExtensions::AddViewFromTemplate(world.contexts(), inner, Template("Lamp"), &outerObject);
    const Weak<SceneObject> innerHandle(&innerObject);

    outer.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(innerHandle);
    EXPECT_TRUE(inner.IsEnabled()) << "the inner entity itself stays";
    EXPECT_EQ(outerObject.ChildCount(), 1) << "only the lamp's own glow is left below it";
}

TEST_F(EntityViews, UiViewsArePooledInTheGameContext)
{
    UiEntity& e = world.contexts().ui.CreateEntity();
    e.isPooled(true);
    SceneObject& object =
        UiEntityExtensions::AddViewFromTemplate(world.contexts(), e, Template("Badge"), &world.Canvas());
    EXPECT_EQ(object.Parent(), &world.Canvas());
    e.isDestroyed(true);
    world.Frame();
    EXPECT_NE(ContextsExtensions::GetEntityWithPool(world.contexts().game, "Badge"), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithPool(world.contexts().ui, "Badge"), nullptr);

    UiEntity& again = world.contexts().ui.CreateEntity();
    again.isPooled(true);
    // Getting the same address back shows that the badge came out of the pool and was not built
    // anew.
    EXPECT_EQ(&UiEntityExtensions::AddViewFromTemplate(world.contexts(), again, Template("Badge"), &world.Canvas()),
              &object);
}

TEST_F(EntityViews, AViewWithoutAPathIsNeverPooledAndATemplateWithoutAProxyIsRefused)
{
    GameEntity& e = game().CreateEntity();
    e.isPooled(true);
    // Asking for pooling is not enough, because pools are found by template id. A template that
    // carries its own builder gives the entity no id, so its object is destroyed instead.
    SceneObject& object = *GameEntityExtensions::AddViewFromTemplate(
        world.contexts(), e, Template("Lit", [this](SceneObject& root) { BuildLamp(root, log); }));
    EXPECT_FALSE(e.hasViewTemplateId());
    const Weak<SceneObject> handle(&object);
    e.isDestroyed(true);
    world.Frame();
    EXPECT_FALSE(handle);

    world.engine().Templates().Register("Bare", [](SceneObject& root) { root.CreateChild("Nothing"); });
    GameEntity& bare = game().CreateEntity();
    EXPECT_THROW(GameEntityExtensions::AddViewFromTemplate(world.contexts(), bare, Template("Bare")),
                 std::runtime_error);
    // The refused attempt must leave no id behind on the entity; the same entity is then tried
    // with an unregistered name, which fails with a different exception.
    EXPECT_FALSE(bare.hasViewTemplateId());
    EXPECT_THROW(GameEntityExtensions::AddViewFromTemplate(world.contexts(), bare, Template("Missing")),
                 std::invalid_argument);

    GameEntity& twice = game().CreateEntity();
    GameEntityExtensions::AddViewFromTemplate(world.contexts(), twice, Template("Lamp"));
    EXPECT_THROW(GameEntityExtensions::AddViewFromTemplate(world.contexts(), twice, Template("Lamp")),
                 std::logic_error);
}

TEST_F(EntityViews, AConvertedObjectGetsAnEntityAndLosesItsConversion)
{
    SceneObject& placed = world.engine().Scene().Create("Placed");
    placed.Add<UiEntityViewProxy>();
    placed.Add<UiBadgeView>();
    // Added after the proxy and the view it has to work with. By the end of the frame it has given
    // the object an entity and removed itself, leaving the view in place.
    placed.Add<ConvertToUiEntity>();
    world.Frame();
    UiEntity* entity = LinkedEntity<UiEntity>(placed);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->viewObjectLink().Value.Get(), &placed);
    EXPECT_FALSE(placed.Has<ConvertToUiEntity>());
    EXPECT_TRUE(placed.Has<UiBadgeView>());
}

// Notes each time a pool takes it in or hands it out. The list belongs to the test and must
// outlive the item.
class Crumb final : public Behaviour, public IPoolable
{
public:
    std::vector<std::string>* Log;
    explicit Crumb(std::vector<std::string>* log) : Log(log) {}
    void OnPoolEnter() override { Log->push_back("enter"); }
    void OnPoolExit() override { Log->push_back("exit"); }
};

TEST_F(EntityViews, APoolReusesItsLastReturnedItemAndKnowsEveryItemItMade)
{
    std::vector<std::string> log;
    SceneObject& holder = world.engine().Scene().Create("Crumbs");
    Pool<Crumb> crumbs([&]() -> Crumb& { return holder.CreateChild("Crumb").Add<Crumb>(&log); });
    Crumb& first = crumbs.Pull();
    // A newly made item gets the exit call too, not just one that has lain in the pool.
    EXPECT_EQ(log, std::vector<std::string>{"exit"});
    EXPECT_EQ(crumbs.AllItems(), std::vector<Crumb*>{&first});
    crumbs.Push(first);
    // This Pull takes first out again, so the pool is empty when the next one comes and has to
    // make a second item.
    EXPECT_EQ(&crumbs.Pull(), &first);
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "enter", "exit"}));
    Crumb& second = crumbs.Pull();
    EXPECT_NE(&second, &first);
    // Both items are out at this point, so the list covers those in use and not just those lying
    // ready.
    EXPECT_EQ(crumbs.AllItems().size(), 2u);
}

} // namespace
} // namespace brindle
