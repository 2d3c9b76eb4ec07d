/*
 * Checks when behaviours get their hooks, by letting them write into a shared log and comparing
 * that log with an exact sequence. A test changes the scene, runs frames with engine.Frame and
 * then takes the log, so the order of hooks and the frame they fall in are both tested. Further
 * tests cover lookup by class or interface, exceptions thrown from hooks, weak handles after
 * destruction and the teardown of a whole engine. The log has to outlive the engine, because
 * destroying the engine still runs hooks that write to it.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

// Writes every hook it gets into a shared journal as "name.Hook".
struct Journal : Behaviour
{
    // Holds the log by reference, so the vector must live until the last hook has run. The name
    // tells several journals in one log apart.
    Journal(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}

    void OnCreated() override { Log.push_back(Name + ".Created"); }
    void OnEnabled() override { Log.push_back(Name + ".Enabled"); }
    void OnStart() override { Log.push_back(Name + ".Start"); }
    void OnUpdate() override { Log.push_back(Name + ".Update"); }
    void OnDisabled() override { Log.push_back(Name + ".Disabled"); }
    void OnDestroyed() override { Log.push_back(Name + ".Destroyed"); }

    std::vector<std::string>& Log;
    std::string Name;
};

// Not derived from Behaviour, so finding a Greeter through it shows that lookup also works for a
// class outside the behaviour hierarchy.
struct IGreeter
{
    virtual ~IGreeter() = default;
};

struct Greeter : Behaviour, IGreeter
{};

struct Other : Behaviour
{};

struct Behaviours : ::testing::Test
{
    // Before the engine, whose teardown still writes to it.
    std::vector<std::string> log;
    Engine engine{{.EchoConsole = false}};
    // Bound from engine, so it must be declared after it: members are initialised in the order of
    // declaration.
    Scene& scene = engine.Scene();

    // Returns the entries since the last call and leaves the log empty, so a check sees just the
    // steps before it. Called for its effect alone, it drops the entries of the setup.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(Behaviours, RunTheirHooksInOrderAcrossFrames)
{
    auto& object = scene.Create("Object");
    object.Add<Journal>(log, "a");
    EXPECT_THAT(Take(), ElementsAre("a.Created", "a.Enabled"));

    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.Update"));

    object.SetActive(false);
    engine.Frame(0.1);
    object.SetActive(true);
    // Destroy waits for the frame's end, so the log now holds just the pair from hiding and
    // showing. The frame without an update in between shows that a hidden object is skipped.
    object.Destroy();
    EXPECT_THAT(Take(), ElementsAre("a.Disabled", "a.Enabled"));
    engine.Frame(0.1);
    // The doomed behaviour still gets this frame's update. Start does not come again after the
    // object was hidden and shown.
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.Disabled", "a.Destroyed"));
}

TEST_F(Behaviours, StartWaitsUntilTheyAreFirstEnabled)
{
    auto& object = scene.Create("Object");
    object.SetActive(false);
    auto& journal = object.Add<Journal>(log, "a");
    // Two switches are off here, the object's and the behaviour's own. Turning the object on is
    // not enough, so the frame adds neither Enabled nor Start, while Created has not waited for
    // either.
    journal.SetEnabled(false);
    object.SetActive(true);
    engine.Frame(0.1);
    EXPECT_THAT(Take(), ElementsAre("a.Created"));

    journal.SetEnabled(true);
    engine.Frame(0.1);
    EXPECT_THAT(Take(), ElementsAre("a.Enabled", "a.Start", "a.Update"));
}

TEST_F(Behaviours, ABehaviourAddedDuringTheUpdateStepWaitsForTheNextFrame)
{
    struct Spawner : Behaviour
    {
        explicit Spawner(std::vector<std::string>& log) : Log(log) {}
        void OnUpdate() override
        {
            // Adds one journal in the first update and none later. Without the check the second
            // frame would add another, and its Created and Enabled would show up in the log.
            if (!Spawned)
                Spawned = &Object().Add<Journal>(Log, "late");
        }
        std::vector<std::string>& Log;
        Journal* Spawned = nullptr;
    };
    scene.Create("Object").Add<Spawner>(log);
    engine.Frame(0.1);
    // Created and Enabled run within the update step itself, but Start and Update are left for the
    // next frame.
    EXPECT_THAT(Take(), ElementsAre("late.Created", "late.Enabled"));
    engine.Frame(0.1);
    EXPECT_THAT(Take(), ElementsAre("late.Start", "late.Update"));
}

TEST_F(Behaviours, HidingAParentDisablesTheWholeTreeParentsFirst)
{
    auto& top = scene.Create("Top");
    top.Add<Journal>(log, "top");
    auto& middle = top.CreateChild("Middle");
    middle.Add<Journal>(log, "middle");
    auto& off = middle.CreateChild("Off");
    // Disabled by its own switch already, so hiding the tree must not give it a second Disabled.
    off.Add<Journal>(log, "off").SetEnabled(false);
    auto& bottom = middle.CreateChild("Bottom");
    bottom.Add<Journal>(log, "bottom");
    Take();

    top.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("top.Disabled", "middle.Disabled", "bottom.Disabled"));
    // Hiding what is already hidden changes nothing and must run no hooks.
    top.SetActive(false);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Behaviours, DestructionWaitsForTheEndOfTheFrameAndSparesChildrenMovedAway)
{
    auto& doomed = scene.Create("Doomed");
    doomed.Add<Journal>(log, "doomed");
    auto& kept = doomed.CreateChild("Kept");
    kept.Add<Journal>(log, "kept");
    auto& lost = doomed.CreateChild("Lost");
    lost.Add<Journal>(log, "lost");
    const Weak<SceneObject> keptHandle = kept, lostHandle = lost, doomedHandle = doomed;
    Take();

    doomed.Destroy();
    EXPECT_TRUE(doomed.IsDestroying());
    // A child counts as being destroyed along with its parent, before the frame has removed
    // anything.
    EXPECT_TRUE(lost.IsDestroying());
    // Moving to the top level before the frame ends takes the object out of the doomed tree. It
    // survives with its behaviour, which is why the count below is 1 and its journal has no
    // Disabled entry.
    kept.SetParent(nullptr);
    EXPECT_FALSE(kept.IsDestroying());
    EXPECT_TRUE(doomedHandle);

    engine.Frame(0.1);
    EXPECT_FALSE(doomedHandle);
    EXPECT_FALSE(lostHandle);
    ASSERT_TRUE(keptHandle);
    EXPECT_EQ(scene.ObjectCount(), 1);
    // Updates in the order of adding; then disabled hooks for the whole tree, then destroyed hooks, parents first.
    EXPECT_THAT(Take(),
                ElementsAre("doomed.Start", "kept.Start", "lost.Start", "doomed.Update", "kept.Update", "lost.Update",
                            "doomed.Disabled", "lost.Disabled", "doomed.Destroyed", "lost.Destroyed"));
}

TEST_F(Behaviours, ABehaviourCanBeDestroyedAloneAndItsHandleTurnsNull)
{
    auto& object = scene.Create("Object");
    auto& journal = object.Add<Journal>(log, "a");
    const Weak<Journal> handle = journal;
    Take();
    journal.Destroy();
    EXPECT_TRUE(journal.IsDestroying());
    engine.Frame(0.1);
    EXPECT_FALSE(handle);
    // The object itself stays, with no behaviours left.
    EXPECT_EQ(object.BehaviourCount(), 0);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.Disabled", "a.Destroyed"));
    // A handle whose target is gone throws when used through the arrow instead of giving a
    // dangling pointer. The cast discards the unused value.
    EXPECT_THROW((void)handle->Name, std::logic_error);
}

TEST_F(Behaviours, AreFoundByClassOrInterfaceOnAnObjectAndAroundIt)
{
    auto& root = scene.Create("Root");
    auto& greeter = root.Add<Greeter>();
    auto& child = root.CreateChild("Child");
    auto& hidden = child.CreateChild("Hidden");
    hidden.SetActive(false);
    auto& hiddenOther = hidden.Add<Other>();
    auto& secondGreeter = child.Add<Greeter>();

    EXPECT_EQ(root.Get<IGreeter>(), &greeter);
    EXPECT_EQ(root.Get<Other>(), nullptr);
    EXPECT_TRUE(root.Has<Greeter>());
    EXPECT_THROW(root.Require<Other>(), std::logic_error);
    EXPECT_EQ(root.GetInChildren<Other>(), nullptr);
    // The search skips inactive objects unless the argument is true, so the Other on the hidden
    // object turns up here and not in the call before.
    EXPECT_EQ(root.GetInChildren<Other>(true), &hiddenOther);
    EXPECT_THAT(root.GetAllInChildren<Greeter>(), ElementsAre(&greeter, &secondGreeter));
    // Both Child and Root hold a greeter; the nearest one on the way up wins.
    EXPECT_EQ(hidden.GetInParent<IGreeter>(), &secondGreeter);
    EXPECT_EQ(child.GetInParent<Other>(), nullptr);
    root.Add<Greeter>();
    EXPECT_EQ(root.GetAll<Greeter>().size(), 2u);
}

TEST_F(Behaviours, AnExceptionFromAHookIsLoggedAndEndsOnlyThatCall)
{
    struct Faulty : Behaviour
    {
        void OnUpdate() override
        {
            // Counted before the throw, so a total of 2 after two frames shows that a behaviour
            // that threw is called again.
            ++Updates;
            throw std::runtime_error("pan on fire");
        }
        int Updates = 0;
    };
    auto& faulty = scene.Create("Kitchen").Add<Faulty>();
    scene.Create("Hall").Add<Journal>(log, "next");
    Take();
    engine.Frame(0.1);
    engine.Frame(0.1);

    EXPECT_EQ(faulty.Updates, 2);
    EXPECT_THAT(Take(), ElementsAre("next.Start", "next.Update", "next.Update"));
    // The entry names the object, the class and the hook, which is how a failure can be traced to
    // its place.
    EXPECT_TRUE(engine.Console().Contains("Kitchen (Faulty.OnUpdate)"));
    EXPECT_TRUE(engine.Console().Contains("pan on fire"));
    EXPECT_EQ(engine.Console().ExceptionCount(), 2);
    // Behaviours' exceptions do not reach the frame loop.
    EXPECT_EQ(engine.ExceptionCount(), 0);
}

TEST_F(Behaviours, AnObjectMayDestroyItselfAtOnceFromItsOwnHook)
{
    struct SelfDestruct : Behaviour
    {
        // Removes the object while the engine is still running updates. The step must carry on to
        // the next object, so Stays gets its Start and Update in this same frame.
        void OnUpdate() override { Object().DestroyImmediate(); }
    };
    scene.Create("Gone").Add<SelfDestruct>();
    scene.Create("Stays").Add<Journal>(log, "stays");
    Take();
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(scene.ObjectCount(), 1);
    EXPECT_THAT(Take(), ElementsAre("stays.Start", "stays.Update", "stays.Update"));
}

TEST(Teardown, DestroyingTheEngineRunsEveryDestroyedHook)
{
    // Declared outside the block, so it is still there when the engine's teardown writes to it and
    // when the check reads it.
    std::vector<std::string> log;
    {
        Engine engine{{.EchoConsole = false}};
        auto& a = engine.Scene().Create("A");
        a.Add<Journal>(log, "a");
        a.CreateChild("B").Add<Journal>(log, "b");
    }
    EXPECT_THAT(log, ElementsAre("a.Created", "a.Enabled", "b.Created", "b.Enabled", "a.Disabled", "b.Disabled",
                                 "a.Destroyed", "b.Destroyed"));
}

} // namespace
} // namespace brindle

namespace brindle
{
namespace
{

// Takes another object of the scene down at once when its own goes, as a feature list does with what it made.
struct TakesDown : Behaviour
{
    Weak<SceneObject> Other;
    void OnDestroyed() override
    {
        // The handle gives null if the other object has already gone, in which case there is
        // nothing left to take down.
        if (SceneObject* other = Other.Get())
            other->DestroyImmediate();
    }
};

TEST(SceneTeardown, AnObjectThatTakesDownALaterOneAtOnceLeavesNothingBehind)
{
    std::vector<std::string> log;
    {
        Engine engine{{.EchoConsole = false}};
        SceneObject& first = engine.Scene().Create("First");
        SceneObject& second = engine.Scene().Create("Second");
        second.Add<Journal>(log, "second");
        first.Add<TakesDown>().Other = Weak<SceneObject>(&second);
    }
    // Exactly one Disabled and one Destroyed: Second is neither forgotten nor torn down twice,
    // although both First's hook and the engine's teardown would remove it.
    EXPECT_THAT(log, ElementsAre("second.Created", "second.Enabled", "second.Disabled", "second.Destroyed"));
}

} // namespace
} // namespace brindle
