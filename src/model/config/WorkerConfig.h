#pragma once

#include "engine/math/Color.h"
#include "model/AssetRef.h"

#include <memory>
#include <string>

namespace brindle
{

class Sprite;
class CharacterEquipmentSettings; // the default look of a character, from the characters' own records

// The workers of one kind of area: what they are called, their icon and their default look.
class WorkerConfig
{
public:
    std::string Name;
    std::string NamePlural;
    AssetRef<Sprite> Icon;
    std::shared_ptr<const CharacterEquipmentSettings> EquipmentSettings;
    Color SkinColor;
};

} // namespace brindle
