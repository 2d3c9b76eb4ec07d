#pragma once

#include <string_view>

namespace brindle::CharacterLooks
{

// The colour slots of a character's material, which the models of bodies, heads, hair and hands paint with.
inline constexpr std::string_view SkinColor = "_SkinColor";
inline constexpr std::string_view HairColor = "_HairColor";
inline constexpr std::string_view ClothingColor = "_ClothingColor";
// The name of the template material: a renderer whose material is named so takes its character's own instance.
inline constexpr std::string_view MaterialName = "CharacterMaterial";
// The plain hand that holds a tool.
inline constexpr std::string_view PlainHand = "EquipmentItems/Hand";

} // namespace brindle::CharacterLooks
