/*
 * Checks how templates build objects: a function, registered under a name or carried by a
 * Template, fills in a root that the scene then places. The central rule is that Created hooks
 * wait until that function has returned and the object is in place, so a hook sees finished
 * children and the final position. The log mixes entries from the hooks and from the build
 * functions, so that its order proves the rule. A failed build must leave no object and no waiting
 * state behind.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;

// Notes, when created, where it stands and whether its sibling part is there yet.
struct Probe : Behaviour
{
    explicit Probe(std::vector<std::string>& log) : Log(log) {}
    void OnCreated() override
    {
        const Vector3 p = Object().Position();
        Log.push_back(
            fmt::format("{} created at {} {} with {} children", Object().Name(), p.x, p.y, Object().ChildCount()));
    }
    std::vector<std::string>& Log;
};

struct Templates : ::testing::Test
{
    std::vector<std::string> log;
    Engine engine{{.EchoConsole = false}};
    Scene& scene = engine.Scene();
};

TEST_F(Templates, CreatedHooksRunOnceTheObjectIsBuiltAndPlaced)
{
    engine.Templates().Register("Stall", [&](SceneObject& root) {
        root.Add<Probe>(log);
        root.CreateChild("Awning").SetLocalPosition({0, 1, 0});
        // Written last in the function, so an entry from the probe after it shows that the hook
        // waited for the whole build.
        log.push_back("built");
    });
    auto& street = scene.Create("Street");
    street.SetLocalPosition({100, 0, 0});

    // The given position is in world space: under a street at x = 100, a world x of 3 becomes a
    // local x of -97.
    auto& stall = scene.Instantiate("Stall", Vector3{3, 4, 0}, NoRotation, &street);
    EXPECT_THAT(log, ElementsAre("built", "Stall created at 3 4 with 1 children"));
    EXPECT_EQ(stall.Parent(), &street);
    EXPECT_EQ(stall.LocalPosition(), (Vector3{-97, 4, 0}));
    EXPECT_FALSE(scene.IsBuilding());
}

TEST_F(Templates, KeepTheirLocalPoseUnderTheParentWhenGivenNoPlace)
{
    engine.Templates().Register("Badge", [&](SceneObject& root) { root.SetLocalPosition({5, 5, 0}); });
    auto& panel = scene.Create("Panel");
    panel.SetLocalPosition({10, 0, 0});
    auto& badge = scene.Instantiate("Badge", &panel);
    // With no position given, the template's own (5, 5, 0) counts as local to the panel at x = 10,
    // which gives a world x of 15.
    EXPECT_EQ(badge.Position(), (Vector3{15, 5, 0}));
}

TEST_F(Templates, AFieldHoldsATemplateByNameOrByFunction)
{
    engine.Templates().Register("Row", [](SceneObject& root) { root.CreateChild("Label"); });
    // Holds just the name, so the function is looked up in the registry. The next one brings its
    // own function, works without being registered and names the object it makes.
    const Template byName = "Row";
    const Template byFunction{"Cell", [](SceneObject& root) { root.CreateChild("Icon"); }};
    const Template empty;

    EXPECT_NE(scene.Instantiate(byName).Find("Label"), nullptr);
    auto& cell = scene.Instantiate(byFunction);
    EXPECT_EQ(cell.Name(), "Cell");
    EXPECT_NE(cell.Find("Icon"), nullptr);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(Templates, AMissingOrFailingTemplateLeavesNothingBehind)
{
    EXPECT_THROW(
        {
            try
            {
                scene.Instantiate("Nowhere");
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_STREQ(error.what(), "Resource Nowhere could not be loaded!");
                // Thrown on after the text has been checked, so that the outer expectation still
                // sees the exception and its type.
                throw;
            }
        },
        std::invalid_argument);

    engine.Templates().Register("Broken", [&](SceneObject& root) {
        // Added before the throw, so its Created hook is already waiting when the build fails. The
        // empty log below shows that the hook is dropped with the half-built object.
        root.Add<Probe>(log);
        throw std::runtime_error("missing part");
    });
    EXPECT_THROW(scene.Instantiate("Broken"), std::runtime_error);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(scene.IsBuilding());
    // The next plain Add runs its hooks at once again.
    scene.Create("After").Add<Probe>(log);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Templates, ANestedTemplateIsCreatedWhenItsOwnFunctionReturns)
{
    engine.Templates().Register("Inner", [&](SceneObject& root) { root.Add<Probe>(log); });
    engine.Templates().Register("Outer", [&](SceneObject& root) {
        root.Add<Probe>(log);
        // Inner is complete when this call returns, so its hook runs at once, while Outer's probe,
        // added earlier, still waits for the outer function. Hence Inner comes first in the log,
        // and Outer then counts it as a child.
        scene.Instantiate("Inner", &root);
        log.push_back("outer built");
    });
    scene.Instantiate("Outer");
    EXPECT_THAT(log, ElementsAre("Inner created at 0 0 with 0 children", "outer built",
                                 "Outer created at 0 0 with 1 children"));
}

TEST_F(Templates, ANameCanBeRegisteredOnce)
{
    engine.Templates().Register("Stall", [](SceneObject&) {});
    // The second registration throws instead of replacing the first.
    EXPECT_THROW(engine.Templates().Register("Stall", [](SceneObject&) {}), std::logic_error);
    EXPECT_TRUE(engine.Templates().Contains("Stall"));
}

} // namespace
} // namespace brindle
