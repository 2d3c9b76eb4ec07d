/*
 * Fixes item ids at compile time, so that code which means one particular item uses a name the
 * compiler checks rather than a string typed by hand. The ids are grouped by the word before the
 * underscore, and one array gathers them again for code that walks over the whole set. Constants
 * and array are kept in step by hand: a new id needs its constant, its entry in the array and a
 * larger array size. An id carries neither rarity nor boosts nor bone; EquipmentItemsData holds
 * the first two, and the item's EquipmentItemConfig names the bone.
 */
#pragma once

#include <array>
#include <string_view>

namespace brindle
{

// The ids of the items the game itself names, each the path of the item's own asset. The catalogue may hold more;
// "EquipmentItems/Hand" is the plain hand that holds a tool, and no item of its own.
namespace EquipmentItems
{

// The string is the id that lookups compare, letter for letter, while the constant's name exists
// for code alone. Renaming the constant therefore touches only its users, but changing the string
// asks for another asset and another catalogue entry. EquipmentItemsData::Find and Get take a
// std::string, and a string_view does not convert to one implicitly, so a caller writes
// Get(std::string(Body_Barista)). The view points at a string literal, which lasts as long as the
// program, so it can be kept without copying the text.
inline constexpr std::string_view Body_Barista = "EquipmentItems/Body_Barista";
inline constexpr std::string_view Body_Barrel = "EquipmentItems/Body_Barrel";
inline constexpr std::string_view Body_BlueWhite = "EquipmentItems/Body_BlueWhite";
inline constexpr std::string_view Body_BowTieRed = "EquipmentItems/Body_BowTieRed";
inline constexpr std::string_view Body_Box = "EquipmentItems/Body_Box";
inline constexpr std::string_view Body_Cape = "EquipmentItems/Body_Cape";
inline constexpr std::string_view Body_Coat = "EquipmentItems/Body_Coat";
inline constexpr std::string_view Body_GeneralArmour = "EquipmentItems/Body_GeneralArmour";
inline constexpr std::string_view Body_JumperRedBlue = "EquipmentItems/Body_JumperRedBlue";
inline constexpr std::string_view Body_JumperYellow = "EquipmentItems/Body_JumperYellow";
inline constexpr std::string_view Body_KnightArmour = "EquipmentItems/Body_KnightArmour";
inline constexpr std::string_view Body_RedGray = "EquipmentItems/Body_RedGray";
inline constexpr std::string_view Body_Robot = "EquipmentItems/Body_Robot";
inline constexpr std::string_view Body_Simple = "EquipmentItems/Body_Simple";
// Last of the 15 body ids. A new one has to go into the array too, since nothing ties the two
// lists together: a constant left out of the array still compiles and is merely never met by a
// loop over All.
inline constexpr std::string_view Body_Waiter = "EquipmentItems/Body_Waiter";
// The word in front is a naming habit and is not parsed by the item types: an item's bone is read
// from EquipmentItemConfig::AttachmentBone. That field starts as Body, so the asset of a hair item
// has to set its bone; the Hair_ in its id does not do it.
inline constexpr std::string_view Hair_BaldSpot = "EquipmentItems/Hair_BaldSpot";
inline constexpr std::string_view Hair_Bun = "EquipmentItems/Hair_Bun";
inline constexpr std::string_view Hair_FemaleFancy = "EquipmentItems/Hair_FemaleFancy";
// The number at the end is part of the id and tells two separate items apart. It is not an item
// level; levels are stored beside the id, as in InviteCharacterEquipmentData::Level.
inline constexpr std::string_view Hair_Karen_1 = "EquipmentItems/Hair_Karen_1";
inline constexpr std::string_view Hair_Karen_2 = "EquipmentItems/Hair_Karen_2";
inline constexpr std::string_view Hair_ShortRound = "EquipmentItems/Hair_ShortRound";
inline constexpr std::string_view Hair_ShortSpike = "EquipmentItems/Hair_ShortSpike";
// The one id here without an underscore, so code that splits ids at that character must allow for
// finding none. It is also an entry of All, at index 22, so a loop that wants only items a player
// can own has to skip it.
inline constexpr std::string_view Hand = "EquipmentItems/Hand";
// The group is wider than headgear: glasses and a beard are among these ids.
// CharacterEquipmentSettings has a single HatId, so a starting look that puts Hat_Glasses there
// has no room left for Hat_Crown.
inline constexpr std::string_view Hat_Astronaut = "EquipmentItems/Hat_Astronaut";
inline constexpr std::string_view Hat_Barista = "EquipmentItems/Hat_Barista";
inline constexpr std::string_view Hat_Beanie = "EquipmentItems/Hat_Beanie";
inline constexpr std::string_view Hat_Cashier = "EquipmentItems/Hat_Cashier";
// A colour variant is an item of its own, with its own id, and so needs its own catalogue entry.
// Compare whole ids: a test for strings that begin with Hat_Cashier's id would match this one too,
// and the same holds for Hat_Chef and Hat_Chef_Black.
inline constexpr std::string_view Hat_Cashier_Blue = "EquipmentItems/Hat_Cashier_Blue";
inline constexpr std::string_view Hat_Chef = "EquipmentItems/Hat_Chef";
inline constexpr std::string_view Hat_Chef_Black = "EquipmentItems/Hat_Chef_Black";
inline constexpr std::string_view Hat_Construction = "EquipmentItems/Hat_Construction";
inline constexpr std::string_view Hat_Crown = "EquipmentItems/Hat_Crown";
inline constexpr std::string_view Hat_ElderBeard = "EquipmentItems/Hat_ElderBeard";
inline constexpr std::string_view Hat_EventHelmet = "EquipmentItems/Hat_EventHelmet";
inline constexpr std::string_view Hat_Fireman = "EquipmentItems/Hat_Fireman";
inline constexpr std::string_view Hat_Glasses = "EquipmentItems/Hat_Glasses";
inline constexpr std::string_view Hat_Hoodie = "EquipmentItems/Hat_Hoodie";
inline constexpr std::string_view Hat_Investor = "EquipmentItems/Hat_Investor";
inline constexpr std::string_view Hat_Leperchaun = "EquipmentItems/Hat_Leperchaun";
inline constexpr std::string_view Hat_Mafia = "EquipmentItems/Hat_Mafia";
inline constexpr std::string_view Hat_Round = "EquipmentItems/Hat_Round";
inline constexpr std::string_view Hat_SushiChef = "EquipmentItems/Hat_SushiChef";
inline constexpr std::string_view Hat_TrafficCone = "EquipmentItems/Hat_TrafficCone";
// Head names both a bone and a category, which are easy to mix up. EquipmentTypes::CategoryOf puts
// the head, hair and hat bones all in the Head category, so grouping by category joins items that
// grouping by bone keeps apart.
inline constexpr std::string_view Head_Alien = "EquipmentItems/Head_Alien";
inline constexpr std::string_view Head_Cat = "EquipmentItems/Head_Cat";
inline constexpr std::string_view Head_Female = "EquipmentItems/Head_Female";
inline constexpr std::string_view Head_Male = "EquipmentItems/Head_Male";
inline constexpr std::string_view Head_Robot = "EquipmentItems/Head_Robot";
// The tool bone falls in the Hand category, together with the hand bone; there is no category
// called Tool. Code that looks for tools alone must therefore compare the bone, not the category.
inline constexpr std::string_view Tool_Broom = "EquipmentItems/Tool_Broom";
inline constexpr std::string_view Tool_CheeseGrater = "EquipmentItems/Tool_CheeseGrater";
inline constexpr std::string_view Tool_Chopper = "EquipmentItems/Tool_Chopper";
// Chopper comes before ChopSticks because the list is sorted without regard to case. The plain
// comparison of string_view puts a capital S before a small p, so it would order these two the
// other way round. A binary search over All with the default comparison could therefore miss an id
// that is there; use a linear search or sort a copy first.
inline constexpr std::string_view Tool_ChopSticks = "EquipmentItems/Tool_ChopSticks";
inline constexpr std::string_view Tool_CookBook = "EquipmentItems/Tool_CookBook";
inline constexpr std::string_view Tool_FlourSpoon = "EquipmentItems/Tool_FlourSpoon";
inline constexpr std::string_view Tool_Hammer = "EquipmentItems/Tool_Hammer";
inline constexpr std::string_view Tool_KetchupBottle = "EquipmentItems/Tool_KetchupBottle";
inline constexpr std::string_view Tool_Knife = "EquipmentItems/Tool_Knife";
inline constexpr std::string_view Tool_MetalSpatula = "EquipmentItems/Tool_MetalSpatula";
inline constexpr std::string_view Tool_Mixer = "EquipmentItems/Tool_Mixer";
inline constexpr std::string_view Tool_Mug = "EquipmentItems/Tool_Mug";
inline constexpr std::string_view Tool_NoodleSpoon = "EquipmentItems/Tool_NoodleSpoon";
inline constexpr std::string_view Tool_PepperMill = "EquipmentItems/Tool_PepperMill";
// The pickaxes stand in alphabetical order of their material, so Copper, Diamond, Gold is no
// ranking. Take how rare each one is from its catalogue entry, not from its place here.
inline constexpr std::string_view Tool_Pickaxe_Copper = "EquipmentItems/Tool_Pickaxe_Copper";
inline constexpr std::string_view Tool_Pickaxe_Diamond = "EquipmentItems/Tool_Pickaxe_Diamond";
inline constexpr std::string_view Tool_Pickaxe_Gold = "EquipmentItems/Tool_Pickaxe_Gold";
inline constexpr std::string_view Tool_Pickaxe_Iron = "EquipmentItems/Tool_Pickaxe_Iron";
inline constexpr std::string_view Tool_Pickaxe_Jade = "EquipmentItems/Tool_Pickaxe_Jade";
inline constexpr std::string_view Tool_Pickaxe_Saphire = "EquipmentItems/Tool_Pickaxe_Saphire";
inline constexpr std::string_view Tool_PizzaCutter = "EquipmentItems/Tool_PizzaCutter";
inline constexpr std::string_view Tool_RollingPin = "EquipmentItems/Tool_RollingPin";
inline constexpr std::string_view Tool_SoupSpoon = "EquipmentItems/Tool_SoupSpoon";
inline constexpr std::string_view Tool_Whisk = "EquipmentItems/Tool_Whisk";
inline constexpr std::string_view Tool_Wok = "EquipmentItems/Tool_Wok";
inline constexpr std::string_view Tool_WoodSpoon = "EquipmentItems/Tool_WoodSpoon";
inline constexpr std::string_view Tool_Wrench = "EquipmentItems/Tool_Wrench";

// The size is written out: 15 body, 7 hair, 1 hand, 20 hat, 5 head and 27 tool ids make 75. Too
// many entries for the size fail to compile, but too few do not: the places left over at the end
// become empty views, which a loop would take for ids. Change the number together with the
// entries. An index is no lasting name for an item either: one more body id moves Hair_BaldSpot
// from 15 to 16, so store the string.
inline constexpr std::array<std::string_view, 75> All = {Body_Barista,
                                                         Body_Barrel,
                                                         Body_BlueWhite,
                                                         Body_BowTieRed,
                                                         Body_Box,
                                                         Body_Cape,
                                                         Body_Coat,
                                                         Body_GeneralArmour,
                                                         Body_JumperRedBlue,
                                                         Body_JumperYellow,
                                                         Body_KnightArmour,
                                                         Body_RedGray,
                                                         Body_Robot,
                                                         Body_Simple,
                                                         Body_Waiter,
                                                         Hair_BaldSpot,
                                                         Hair_Bun,
                                                         Hair_FemaleFancy,
                                                         Hair_Karen_1,
                                                         Hair_Karen_2,
                                                         Hair_ShortRound,
                                                         Hair_ShortSpike,
                                                         Hand,
                                                         Hat_Astronaut,
                                                         Hat_Barista,
                                                         Hat_Beanie,
                                                         Hat_Cashier,
                                                         Hat_Cashier_Blue,
                                                         Hat_Chef,
                                                         Hat_Chef_Black,
                                                         Hat_Construction,
                                                         Hat_Crown,
                                                         Hat_ElderBeard,
                                                         Hat_EventHelmet,
                                                         Hat_Fireman,
                                                         Hat_Glasses,
                                                         Hat_Hoodie,
                                                         Hat_Investor,
                                                         Hat_Leperchaun,
                                                         Hat_Mafia,
                                                         Hat_Round,
                                                         Hat_SushiChef,
                                                         Hat_TrafficCone,
                                                         Head_Alien,
                                                         Head_Cat,
                                                         Head_Female,
                                                         Head_Male,
                                                         Head_Robot,
                                                         Tool_Broom,
                                                         Tool_CheeseGrater,
                                                         Tool_Chopper,
                                                         Tool_ChopSticks,
                                                         Tool_CookBook,
                                                         Tool_FlourSpoon,
                                                         Tool_Hammer,
                                                         Tool_KetchupBottle,
                                                         Tool_Knife,
                                                         Tool_MetalSpatula,
                                                         Tool_Mixer,
                                                         Tool_Mug,
                                                         Tool_NoodleSpoon,
                                                         Tool_PepperMill,
                                                         Tool_Pickaxe_Copper,
                                                         Tool_Pickaxe_Diamond,
                                                         Tool_Pickaxe_Gold,
                                                         Tool_Pickaxe_Iron,
                                                         Tool_Pickaxe_Jade,
                                                         Tool_Pickaxe_Saphire,
                                                         Tool_PizzaCutter,
                                                         Tool_RollingPin,
                                                         Tool_SoupSpoon,
                                                         Tool_Whisk,
                                                         Tool_Wok,
                                                         Tool_WoodSpoon,
                                                         Tool_Wrench};

} // namespace EquipmentItems

} // namespace brindle
