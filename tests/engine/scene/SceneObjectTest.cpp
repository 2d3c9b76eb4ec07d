/*
 * Checks the tree of scene objects: finding them by path, sibling order, world and local poses,
 * parent changes, active state and the entity link an object can own. The tests build small trees
 * in a fresh engine and change one object, then read the effect on the objects below it. Poses are
 * compared with a small tolerance, since composing rotations and scales rounds; rotations are
 * compared by the angle between them. No frame is run, so the effects checked here must be visible
 * at once.
 */
#include "engine/Engine.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Scenes : ::testing::Test
{
    Engine engine{{.EchoConsole = false}};
    Scene& scene = engine.Scene();
};

TEST_F(Scenes, FindsObjectsByPathAndNamesThemByPath)
{
    auto& canvas = scene.Create("Canvas");
    auto& popup = canvas.CreateChild("Popup");
    auto& title = popup.CreateChild("Title");

    EXPECT_EQ(scene.Find("Canvas/Popup/Title"), &title);
    // A search from an object starts with the names of its children, while one from the scene
    // starts with a top-level object.
    EXPECT_EQ(canvas.Find("Popup/Title"), &title);
    EXPECT_EQ(scene.Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(title.Path(), "Canvas/Popup/Title");
    EXPECT_EQ(canvas.Parent(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 3);
}

TEST_F(Scenes, KeepsSiblingOrder)
{
    auto& list = scene.Create("List");
    auto& a = list.CreateChild("A");
    auto& b = list.CreateChild("B");
    auto& c = list.CreateChild("C");

    // The order goes from A, B, C to C, A, B, which puts A at index 1. Moving A last then gives C,
    // B, A.
    c.SetAsFirstSibling();
    EXPECT_EQ(&list.Child(0), &c);
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(list.Children(), (std::vector<SceneObject*>{&c, &b, &a}));
    // An index past the end is clamped: with three children, 99 becomes 2. Reading a child at a
    // bad index throws instead.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.SiblingIndex(), 2);
    EXPECT_THROW(list.Child(3), std::out_of_range);
}

TEST_F(Scenes, ComposesWorldPosesAndFollowsParentChanges)
{
    auto& parent = scene.Create("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 0, 90));
    parent.SetLocalScale(Vector3{2});
    auto& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 0, 0});

    // Turned 90 degrees about z and doubled, the child's +x lands on the parent's +y.
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LossyScale(), Vector3{2});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});

    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 2, 0});

    // Setting a world position works back through the parent at the origin: (5, 5, -1) turned by
    // -90 degrees about z is (5, -5, -1), and halved for the scale of 2 it is (2.5, -2.5, -0.5).
    child.SetPosition({5, 5, -1});
    ExpectNear(child.LocalPosition(), {2.5f, -2.5f, -0.5f});
    ExpectNear(child.Position(), {5, 5, -1});
}

TEST_F(Scenes, ReparentingKeepsEitherTheWorldOrTheLocalPose)
{
    auto& from = scene.Create("From");
    from.SetLocalPosition({1, 2, 0});
    auto& to = scene.Create("To");
    to.SetLocalPosition({-4, 0, 0});
    to.SetLocalRotation(Euler(0, 0, 180));
    to.SetLocalScale(Vector3{0.5f});

    auto& keepsWorld = from.CreateChild("KeepsWorld");
    keepsWorld.SetLocalPosition({1, 0, 0});
    keepsWorld.SetLocalRotation(Euler(0, 0, 30));
    auto& keepsLocal = from.CreateChild("KeepsLocal");
    keepsLocal.SetLocalPosition({1, 0, 0});

    const Vector3 worldBefore = keepsWorld.Position();
    const Quaternion rotationBefore = keepsWorld.Rotation();
    keepsWorld.SetParent(&to);
    // With false the local numbers are kept and the object jumps: (1, 0, 0) is scaled to 0.5,
    // turned 180 degrees to -0.5 and moved by -4, which gives x = -4.5. The call before keeps the
    // world pose instead.
    keepsLocal.SetParent(&to, false);

    ExpectNear(keepsWorld.Position(), worldBefore);
    EXPECT_LT(Angle(keepsWorld.Rotation(), rotationBefore), 0.01f);
    // The new parent has a scale of 0.5, so the local scale must have been changed to keep the
    // world scale at 1.
    ExpectNear(keepsWorld.LossyScale(), Vector3{1});
    ExpectNear(keepsLocal.LocalPosition(), {1, 0, 0});
    ExpectNear(keepsLocal.Position(), {-4.5f, 0, 0});

    keepsWorld.SetParent(nullptr);
    EXPECT_EQ(keepsWorld.Parent(), nullptr);
    ExpectNear(keepsWorld.Position(), worldBefore);
}

TEST_F(Scenes, RefusesToMoveAnObjectBelowItself)
{
    auto& top = scene.Create("Top");
    auto& below = top.CreateChild("Below");
    EXPECT_THROW(top.SetParent(&below), std::logic_error);
    EXPECT_THROW(top.SetParent(&top), std::logic_error);
    // A refused move leaves the tree as it was. Accepting it would have made a cycle with no top.
    EXPECT_EQ(below.Parent(), &top);
}

TEST_F(Scenes, ActiveInHierarchyFollowsEveryObjectAbove)
{
    auto& a = scene.Create("A");
    auto& b = a.CreateChild("B");
    auto& c = b.CreateChild("C");
    c.SetActive(false);
    a.SetActive(false);
    EXPECT_FALSE(b.ActiveInHierarchy());
    // An object's own switch is untouched by its parent's, so B comes back when A does, while C
    // stays hidden by its own.
    EXPECT_TRUE(b.ActiveSelf());

    a.SetActive(true);
    EXPECT_TRUE(b.ActiveInHierarchy());
    EXPECT_FALSE(c.ActiveInHierarchy());

    // Moving under an inactive parent hides it too.
    auto& hidden = scene.Create("Hidden");
    hidden.SetActive(false);
    b.SetParent(&hidden);
    EXPECT_FALSE(b.ActiveInHierarchy());
}

TEST_F(Scenes, EulerAnglesApplyZThenXThenY)
{
    const Quaternion q = Euler(30, 40, 50);
    // A product of quaternions applies its rightmost factor first, so z comes before x and x
    // before y.
    const Quaternion manual = glm::angleAxis(glm::radians(40.0f), Vector3{0, 1, 0}) *
                              glm::angleAxis(glm::radians(30.0f), Vector3{1, 0, 0}) *
                              glm::angleAxis(glm::radians(50.0f), Vector3{0, 0, 1});
    EXPECT_LT(Angle(q, manual), 0.01f);
    // Compares rotations, not angles, because different angles can describe the same rotation. At
    // x = 90 the y and z turns share one axis, so the original split between them cannot be
    // recovered.
    for (const Vector3 degrees : {Vector3{30, 40, 50}, Vector3{0, 270, 0}, Vector3{350, 10, 200}, Vector3{90, 20, 0}})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(degrees))), Euler(degrees)), 0.05f) << degrees.x << " " << degrees.y;
    // Angles are reported from 0 upwards, so -10 comes back as 350.
    ExpectNear(EulerAngles(Euler(-10, 0, 0)), {350, 0, 0});
}

// Adds one to the caller's counter when destroyed, which makes the moment an object lets go of its
// link visible to the test.
struct Binding : IEntityLink
{
    explicit Binding(int& released) : Released(released) {}
    ~Binding() override { ++Released; }
    int& Released;
};

TEST_F(Scenes, AnEntityLinkIsHeldUntilUnlinkedOrDestroyed)
{
    int released = 0;
    auto& view = scene.Create("View");
    view.Link(std::make_unique<Binding>(released));
    // One link at a time: the second is refused, and it is destroyed with its temporary pointer.
    EXPECT_THROW(view.Link(std::make_unique<Binding>(released)), std::logic_error);
    EXPECT_EQ(released, 1); // the refused one
    EXPECT_NE(view.EntityLink(), nullptr);

    // Unlink hands ownership to the caller without destroying the link, so the same one can be
    // linked again. Destroying the object then releases it and brings the count to 2.
    auto link = view.Unlink();
    EXPECT_EQ(view.EntityLink(), nullptr);
    view.Link(std::move(link));
    view.DestroyImmediate();
    EXPECT_EQ(released, 2);
}

} // namespace
} // namespace brindle
