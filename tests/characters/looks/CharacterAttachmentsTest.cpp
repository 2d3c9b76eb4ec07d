/*
 * Checks how items are put on a character's bones and how the defaults return when they come off.
 * AddAttachment writes the item's id to its own bone and clears the bones it hides;
 * RestoreDefaultAttachmentForItem fills them again from the proxy's PlayerDefaults. An empty id
 * means that nothing shows on that bone. What an item covered is not remembered, so the defaults
 * decide what comes back.
 */
#include "../LooksFixture.h"

#include "characters/looks/CharacterAttachments.h"
#include "model/CharacterLooks.h"

namespace brindle::testing
{
namespace
{

class AttachmentsTest : public LooksFixture
{
protected:
    // The beanie sits on the hat bone and also hides the hair; the whisk takes only the tool bone.
    // The player starts in the full default outfit, so each test changes just the bones it is
    // about.
    AttachmentsTest()
    {
        proxy.PlayerDefaults = {"EquipmentItems/Body_Simple", "EquipmentItems/Head_Male",
                                "EquipmentItems/Hair_Bun",    "EquipmentItems/Hat_Cashier",
                                "EquipmentItems/Hand",        "EquipmentItems/Tool_WoodSpoon"};
        KeepItem("Hat_Beanie", AttachmentBone::Hat, {AttachmentBone::Hair});
        KeepItem("Tool_Whisk", AttachmentBone::Tool);
        GameEntityExtensions::SetDefaultEquipment(player, proxy.PlayerDefaults);
    }

    EquipmentItemConfig Item(const std::string& name)
    {
        return *configs.Load(LazyRef<EquipmentItemConfig>{"EquipmentItems/" + name, {}});
    }

    EquipmentProxyConfig proxy;
    GameEntity& player = game().CreateEntity();
};

TEST_F(AttachmentsTest, DefaultColoursThatAreAllZeroLeaveTheCharactersOwn)
{
    struct Case
    {
        Color Hair;
        bool Applied;
    };
    // A colour counts as unset only when all four components are zero. Black with an alpha of
    // 0.001 is therefore applied, although it would be all but invisible.
    for (const Case c : {Case{{0, 0, 0, 0}, false}, Case{{0, 0, 0, 0.001f}, true}, Case{{1, 0, 0, 1}, true}})
    {
        GameEntity& e = game().CreateEntity();
        CharacterEquipmentSettings settings;
        settings.HairColor = c.Hair;
        GameEntityExtensions::SetDefaultEquipment(e, settings);
        EXPECT_EQ(e.hasCharacterHairColor(), c.Applied) << c.Hair.A;
        EXPECT_FALSE(e.hasCharacterClothingColor());
        // Skin has no such exception: it was not set here either, and the component is still
        // added.
        EXPECT_TRUE(e.hasCharacterSkinColor());
        EXPECT_EQ(e.characterToolId().Value, "");
    }
}

TEST_F(AttachmentsTest, AToolShowsThePlainHandAndComesOffWithAnEmptyHand)
{
    // The default hand is a glove so that it differs from both results below: holding a tool shows
    // the plain hand, and putting the tool away leaves the hand empty instead of bringing the
    // glove back.
    proxy.PlayerDefaults.HandId = "EquipmentItems/Glove";
    GameEntityExtensions::AddAttachment(player, "EquipmentItems/Tool_Whisk", Item("Tool_Whisk"));
    EXPECT_EQ(player.characterHandId().Value, CharacterLooks::PlainHand);
    EXPECT_EQ(player.characterToolId().Value, "EquipmentItems/Tool_Whisk");

    GameEntityExtensions::RestoreDefaultAttachmentForItem(player, "EquipmentItems/Tool_Whisk", proxy);
    EXPECT_EQ(player.characterHandId().Value, "");
    EXPECT_EQ(player.characterToolId().Value, "EquipmentItems/Tool_WoodSpoon");
}

TEST_F(AttachmentsTest, AHatThatHidesHairGivesTheDefaultHairBackWhateverHairItCovered)
{
    // This hair is not the default one, which shows that taking the hat off returns Hair_Bun and
    // not the hair that was covered.
    player.ReplaceCharacterHairId("EquipmentItems/Hair_ShortSpike");
    GameEntityExtensions::AddAttachment(player, "EquipmentItems/Hat_Beanie", Item("Hat_Beanie"));
    EXPECT_EQ(player.characterHairId().Value, "");
    EXPECT_EQ(player.characterHatId().Value, "EquipmentItems/Hat_Beanie");

    GameEntityExtensions::RestoreDefaultAttachmentForItem(player, "EquipmentItems/Hat_Beanie", proxy);
    EXPECT_EQ(player.characterHatId().Value, "EquipmentItems/Hat_Cashier");
    EXPECT_EQ(player.characterHairId().Value, "EquipmentItems/Hair_Bun");
}

TEST_F(AttachmentsTest, ABoneOutsideTheSixIsRefused)
{
    // One value above the range and one below it, through both entry points, so each has to check
    // its bone before using it.
    EXPECT_THROW(GameEntityExtensions::HideAttachments(player, {AttachmentBone(9)}), std::out_of_range);
    EXPECT_THROW(GameEntityExtensions::RestoreBone(player, proxy, AttachmentBone(-1)), std::out_of_range);
}

} // namespace
} // namespace brindle::testing
