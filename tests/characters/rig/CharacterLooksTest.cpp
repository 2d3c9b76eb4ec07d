/*
 * Runs the character material systems and the rig on real views without the rest of the game.
 * Colour components on an entity lead to a material from a shared pool, which the rig's bones put
 * on the character's own parts; when the entity is destroyed the material goes back for the next
 * one. The preview copies the player's look and shares its material. The walking tests feed path
 * distances and poses to a view and read the movement from its Visual child.
 */
#include "../LooksFixture.h"

#include "characters/rig/CharacterAnimator.h"
#include "characters/rig/CharacterBoneBehaviour.h"
#include "characters/rig/CharacterMaterialSystems.h"
#include "characters/rig/CharacterRigFacade.h"
#include "characters/rig/CharacterTemplates.h"
#include "characters/rig/CharacterView.h"
#include "engine/render/MeshRenderer.h"
#include "model/CharacterLooks.h"
#include "model/config/RestaurantConfig.h"
#include "model/paths/EvalPoint.h"

namespace brindle::testing
{
namespace
{

const Color Red{1, 0, 0, 1};
const Color Blue{0, 0, 1, 1};

class CharacterLooksTest : public LooksFixture
{
protected:
    // The templates are registered first, since views are made from them. The update system owns
    // the pool and the return system must be given the same one, or materials would never come
    // back to be reused. The preview sync is added last so that a single Step can both dress the
    // player and copy the result.
    CharacterLooksTest()
    {
        RegisterCharacterTemplates(engine);
        auto& update = AddSystem<UpdateCharacterMaterialSystem>(*contexts, ModelLibrary::Of(engine).Character());
        pool = update.CharacterMaterialPool();
        AddSystem<ReturnCharacterMaterialSystem>(*contexts, pool);
        AddSystem<SyncPreviewWithPlayerCharacterSystem>(*contexts);
    }

    // Flagged by something that runs after the character systems, as the customers' own features do.
    void AddLateDestroyer() { AddSystem<LateDestroy>(*contexts); }
    // Collects what the late destroyer flagged in the same Step, after the first return pass has
    // already run. It shares the pool with that first pass.
    void AddSecondReturnPass() { AddSystem<ReturnCharacterMaterialSystem>(*contexts, pool); }

    // Stands in for a feature that destroys entities at the end of a Step. The Gift flag serves
    // only as a handy marker for the entities it should take.
    struct LateDestroy final : ecs::IExecuteSystem
    {
        explicit LateDestroy(Contexts& contexts) : Game(contexts.game) {}
        void Execute() override
        {
            for (GameEntity& e : Game.GetGroup(GameMatcher::Gift()).GetEntities())
                e.isDestroyed(true);
        }
        GameContext& Game;
    };

    // The slot has to exist on the material, because the result of GetColor is dereferenced
    // without a check.
    Color Colour(const std::shared_ptr<Material>& m, std::string_view slot) const { return *m->GetColor(slot); }

    std::shared_ptr<MaterialPool> pool;
};

TEST_F(CharacterLooksTest, ANewCustomerReusesTheLastReturnedMaterialWithTheTemplateColoursBack)
{
    // Read before any character is coloured, to have the template's own value to compare with
    // later.
    const Color templateHair = Colour(ModelLibrary::Of(engine).Character(), CharacterLooks::HairColor);
    GameEntity& first = game().CreateEntity();
    first.AddCharacterSkinColor(Red);
    first.AddCharacterHairColor(Blue);
    Step();
    // A copy of the shared pointer keeps the material alive and comparable after its entity is
    // gone.
    const std::shared_ptr<Material> used = first.characterMaterial().Value;
    EXPECT_EQ(Colour(used, CharacterLooks::HairColor), Blue);

    first.isDestroyed(true);
    Step();
    GameEntity& second = game().CreateEntity();
    second.AddCharacterSkinColor(Blue);
    Step();

    // Same material, new owner: the skin is overwritten with Blue, while the hair, which was Blue
    // on the first customer, must fall back to the template because the second one sets no hair
    // colour.
    EXPECT_EQ(second.characterMaterial().Value, used);
    EXPECT_EQ(Colour(used, CharacterLooks::SkinColor), Blue);
    EXPECT_EQ(Colour(used, CharacterLooks::HairColor), templateHair) << "a colour the new customer lacks";
    EXPECT_EQ(pool->CreatedCount(), 1);
}

TEST_F(CharacterLooksTest, CharactersWithoutColoursGetNoMaterialAndRecolouringTellsTheViewsAgain)
{
    GameEntity& plain = game().CreateEntity();
    // A look component without any colour, so that the entity is a character and still has no
    // reason to take a material.
    plain.AddCharacterBodyId("");
    GameEntity& coloured = game().CreateEntity();
    coloured.AddCharacterSkinColor(Red);
    Step();
    EXPECT_FALSE(plain.hasCharacterMaterial());

    int told = 0;
    // A local struct cannot reach the test's local variables, so the counter gets a pointer to the
    // number it raises.
    struct Counter final : Trackable, ICharacterMaterialListener
    {
        int* Told;
        void OnCharacterMaterial(GameEntity&, const std::shared_ptr<Material>&) override { ++*Told; }
    } counter;
    counter.Told = &told;
    coloured.AddCharacterMaterialListener(Weak<ICharacterMaterialListener>(&counter));
    // Replacing Red with Red still counts as a change. Bones that were attached since the last
    // call depend on being told again.
    coloured.ReplaceCharacterSkinColor(Red);
    Step();
    EXPECT_EQ(told, 1) << "the same colour again still hands the material to every bone";
}

TEST_F(CharacterLooksTest, AStreamOfCustomersFlaggedLateKeepsTheNumberOfMaterialsBounded)
{
    AddLateDestroyer();
    AddSecondReturnPass();
    // Each customer lives for two Steps: one to be dressed, one in which it is flagged late and
    // its material collected by the second return pass. Without that pass a material could be lost
    // with its entity, and the count could grow towards twenty.
    for (int i = 0; i < 20; ++i)
    {
        GameEntity& customer = game().CreateEntity();
        customer.AddCharacterClothingColor(Red);
        Step();
        customer.isGift(true);
        Step();
    }
    EXPECT_EQ(pool->CreatedCount(), 1);
    // The single material is idle at the end, so it was returned after the last customer too.
    EXPECT_EQ(pool->IdleCount(), 1);
}

TEST_F(CharacterLooksTest, TheRigWearsTheLookAndPaintsOnlyTheCharacterPartsWithItsMaterial)
{
    KeepItem("Body_Waiter", AttachmentBone::Body);
    KeepItem("Hand", AttachmentBone::Hand);
    KeepItem("Tool_Whisk", AttachmentBone::Tool);
    GameEntity& waiter = game().CreateEntity();
    waiter.AddCharacterBodyId("EquipmentItems/Body_Waiter");
    waiter.AddCharacterHandId("EquipmentItems/Hand");
    waiter.AddCharacterToolId("EquipmentItems/Tool_Whisk");
    waiter.AddCharacterClothingColor(Red);
    SceneObject& view = View("CharacterView", waiter);
    Step();

    auto& rig = *view.Get<CharacterRigFacade>();
    ASSERT_NE(rig.Body->Attached(), nullptr);
    // One hand id dresses both hands.
    ASSERT_NE(rig.LeftHand->Attached(), nullptr);
    ASSERT_NE(rig.RightHand->Attached(), nullptr);
    EXPECT_EQ(rig.Head->Attached(), nullptr);
    const std::shared_ptr<Material>& own = waiter.characterMaterial().Value;
    int painted = 0, kept = 0;
    // Compares each renderer's material with the waiter's by identity and raises one of the two
    // counters. Both must be above zero: the clothes take the waiter's colours, and parts such as
    // the bow tie keep the material they came with.
    for (MeshRenderer* r : rig.Body->Attached()->GetAllInChildren<MeshRenderer>())
        (r->Material() == own ? painted : kept) += 1;
    EXPECT_GT(painted, 0);
    EXPECT_GT(kept, 0) << "the bow tie is painted in the world's colours";
    EXPECT_TRUE(view.Get<CharacterAnimator>()->GetBool("Has Tool Equipped"));

    // An empty id takes the tool off and also has to clear the animator's flag, or the arms would
    // keep their carrying pose.
    waiter.ReplaceCharacterToolId("");
    Step();
    EXPECT_EQ(rig.RightTool->Attached(), nullptr);
    EXPECT_FALSE(view.Get<CharacterAnimator>()->GetBool("Has Tool Equipped"));
}

TEST_F(CharacterLooksTest, AnItemIdThatNamesNothingSaysWhichResource)
{
    GameEntity& e = game().CreateEntity();
    e.AddCharacterHatId("EquipmentItems/Hat_Nowhere");
    // The item is looked up while the view is being linked, so the error comes out of View itself
    // and not out of a later Step.
    try
    {
        View("CharacterView", e);
        FAIL() << "linked";
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "Resource EquipmentItems/Hat_Nowhere could not be loaded!");
    }
}

TEST_F(CharacterLooksTest, ThePreviewFollowsThePlayerAndAlwaysShowsThePlainHand)
{
    KeepItem("Hat_Chef", AttachmentBone::Hat);
    GameEntity& preview = game().CreateEntity();
    preview.hasCharacterPreviewTag(true);
    GameEntity& player = game().CreateEntity();
    player.isPlayerCharacter(true);
    player.AddCharacterHatId("EquipmentItems/Hat_Chef");
    // The player's hand is empty here, which the preview must not copy.
    player.AddCharacterHandId("");
    player.AddCharacterSkinColor(Red);
    Step();

    EXPECT_EQ(preview.characterHatId().Value, "EquipmentItems/Hat_Chef");
    EXPECT_EQ(preview.characterHandId().Value, CharacterLooks::PlainHand);
    // Compares pointers, not colours: the preview holds the very same material, so recolouring the
    // player shows on both.
    EXPECT_EQ(preview.characterMaterial().Value, player.characterMaterial().Value);
}

// Adds walking to the look fixture. Distances are set directly, so a test can put a character at
// any point of its stride.
class WalkingTest : public CharacterLooksTest
{
protected:
    // A view taken from a pool: linked, released as its entity goes, then linked to the next.
    void Walk(GameEntity& e, SceneObject& view, float distance)
    {
        // No path object is needed; the distance and the evaluated pose are given by hand.
        e.ReplacePath(std::shared_ptr<const IPath>());
        e.ReplacePathDistance(distance);
        e.ReplaceEvalPoint(EvalPoint(Vector3{distance, 0, 0}, NoRotation));
        Step();
        (void)view;
    }

    float WobbleAfterStanding(GameEntity& e, SceneObject& view)
    {
        // The wobble begins when the path completes. One Step lets the view notice, a quarter of a
        // second lets it swing, and the result is how far the width has moved from its resting
        // scale of 1.
        e.isPathComplete(true);
        Step();
        Step(0.25);
        return std::abs(view.Find("Visual")->LocalScale().x - 1.0f);
    }
};

TEST_F(WalkingTest, APooledCharacterWobblesLikeTheFirstOneThatUsedItsView)
{
    GameEntity& first = game().CreateEntity();
    first.isPooled(true);
    SceneObject& view = View("CustomerView", first);
    Walk(first, view, 0.3f);
    const float firstWobble = WobbleAfterStanding(first, view);
    EXPECT_GT(firstWobble, 0.01f);

    first.isDestroyed(true);
    Step();
    GameEntity& second = game().CreateEntity();
    second.isPooled(true);
    // The assertion matters for the comparison below: only with the same object could leftovers
    // from the first customer, such as an old distance or a running wobble, change the second
    // one's movement.
    ASSERT_EQ(&View("CustomerView", second), &view) << "the pool hands out the same object";
    Walk(second, view, 0.3f);
    EXPECT_NEAR(WobbleAfterStanding(second, view), firstWobble, 1e-4f);
}

TEST_F(WalkingTest, ABouncyCharacterHopsEveryTwoUnitsAndSettlesWithinAFifthOfASecond)
{
    auto config = std::make_shared<RestaurantConfig>();
    config->UseBouncyCharacters = true;
    game().SetRestaurantConfig(config);
    GameEntity& guest = game().CreateEntity();
    SceneObject& view = View("CharacterView", guest);
    SceneObject& visual = *view.Find("Visual");

    // Up is negative z. A hop spans two units, so distance 1 is its middle, half a unit high, and
    // distance 2 is back on the ground.
    Walk(guest, view, 1.0f);
    EXPECT_NEAR(visual.LocalPosition().z, -0.5f, 1e-5f) << "the top of a hop";
    Walk(guest, view, 2.0f);
    EXPECT_NEAR(visual.LocalPosition().z, 0.0f, 1e-5f);
    // Walks back to the top of the hop, so that there is a height to settle from when the path
    // ends.
    Walk(guest, view, 1.0f);
    guest.isPathComplete(true);
    Step();
    Step(0.2);
    EXPECT_NEAR(visual.LocalPosition().z, 0.0f, 1e-4f);
}

TEST_F(WalkingTest, ARailRiderIgnoresItsOwnPathPose)
{
    GameEntity& worker = game().CreateEntity();
    SceneObject& view = View("CharacterView", worker);
    // Set before the walk, because the pose at x = 3 would otherwise move the view away from the
    // origin.
    worker.isRailRiding(true);
    Walk(worker, view, 3.0f);
    EXPECT_EQ(view.Position(), Vector3{0.0f});
}

} // namespace
} // namespace brindle::testing
