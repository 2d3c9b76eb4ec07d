/*
 * Follows a player's name from keystroke to save record. PlayerNameInputValidator judges one typed
 * character at a time, PlayerNameFilter trims and screens a whole name, and
 * CharacterCustomization::SubmitName returns the name that stands afterwards, which is the old one
 * when the new one is refused. The last test picks a skin colour by its palette index and shows
 * that it does not carry over to the next restaurant.
 */
#include "characters/customization/PlayerName.h"
#include "characters/CharacterGame.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/CharacterSavegame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;

TEST(PlayerName, OnlyLettersAndDigitsBeforePositionTwentyAreTyped)
{
    std::string name = "Abcdefghijklmnopqrst"; // twenty
    int pos = 20;
    EXPECT_EQ(PlayerNameInputValidator::Validate(name, pos, 'x'), '\0');
    EXPECT_EQ(name.size(), 20u);
    // The limit is on the typing position, not on the length: at position 3 a name of twenty
    // characters still takes the Z and grows to 21.
    pos = 3;
    PlayerNameInputValidator::Validate(name, pos, 'Z');
    EXPECT_EQ(name, "AbcZdefghijklmnopqrst");
    EXPECT_EQ(pos, 4);
    // 0xC3 starts a two-byte UTF-8 letter such as é, so accented letters are refused at their
    // first byte.
    for (char refused : {' ', '!', '_', char(0xC3)})
        PlayerNameInputValidator::Validate(name, pos, refused);
    EXPECT_EQ(name.size(), 21u);
}

TEST(PlayerName, SubmittedNamesAreTrimmedAndScreened)
{
    EXPECT_EQ(PlayerNameFilter::Clean("  Rosa   Quill  "), "Rosa Quill");
    for (const char* refused :
         {"shithead", "BigFUCKer", "xxSlutxx", "ChefWanker", "7piss", "cheapgems.com", "wwwgems", "Hey!!", "a?!."})
        EXPECT_TRUE(PlayerNameFilter::IsRefused(refused)) << refused;
    // Ordinary names that hold a rude word inside another one.
    for (const char* taken :
         {"Rosa Quill", "Chef99", "Dot.Sam", "Draper", "Grape7", "Swanky", "Marsel", "Scrapper", "Petitsa"})
        EXPECT_FALSE(PlayerNameFilter::IsRefused(taken)) << taken;
}

TEST(PlayerName, ARefusedOrEmptyNameKeepsTheOldOneAndAGoodOneIsSaved)
{
    CharacterGame game;
    GameEntity& player = game.AddWorker(true);
    game.Step();
    EXPECT_EQ(CharacterCustomization::SubmitName(game.game(), "   "), "Player123");
    EXPECT_EQ(CharacterCustomization::SubmitName(game.game(), "piss off"), "Player123");
    EXPECT_EQ(CharacterCustomization::SubmitName(game.game(), "  Wren  Bell "), "Wren Bell");
    game.Step();
    // The name must reach both the cook's entity and the save record, in its trimmed form with
    // single spaces.
    EXPECT_EQ(player.name().Value, "Wren Bell");
    EXPECT_EQ(game.record().PlayerCharacterName, "Wren Bell");
}

TEST(PlayerName, APickedSkinColourLastsUntilTheNextRestaurant)
{
    CharacterGame game;
    GameEntity& player = game.AddWorker(true);
    game.Step();
    const auto& palette = CharacterGame::ShippedEquipment()->CharacterColorPalette().SkinColors;
    CharacterCustomization::PickSkinColor(game.game(), 2);
    EXPECT_EQ(player.characterSkinColor().Value, palette[2]);
    // Travelling leaves the old cook behind, so a new worker has to be added before its colour can
    // be read.
    game.Travel(1);
    GameEntity& next = game.AddWorker(true);
    game.Step();
    EXPECT_EQ(next.characterSkinColor().Value, CharacterGame::ShippedEquipment()->Config().PlayerDefaults.SkinColor);
}

} // namespace
} // namespace brindle
