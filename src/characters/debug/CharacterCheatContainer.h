#pragma once

#include "framework/debug/CheatContainer.h"

#include <string>
#include <string_view>

namespace brindle
{

// The debug page of the character feature: grants items and shows how chests draw rarities. Development builds only.
class CharacterCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr std::string_view KCategoryName = "Character";

    explicit CharacterCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return KCategoryName; }

    // An item's asset path, chosen on the page from the catalogue's; empty at first.
    std::string EquipmentItems;

    // One new item of every catalogue entry, owned already or not.
    void GiveAllItemsOnce();
    void GiveSelectedItem();
    // Logs the rarities that 1000 chests of each type would draw; grants nothing.
    void Log1000ChestsRarityDistribution();

private:
    void TryCreateEquipmentItem(const std::string& id);
};

} // namespace brindle
