#pragma once

#include <string>

namespace brindle
{

class Contexts;

// The debug page of the character feature: grants items and shows how chests draw rarities. Development builds only.
class CharacterCheatContainer
{
public:
    static constexpr const char* KCategoryName = "Character";

    explicit CharacterCheatContainer(Contexts& contexts) : _contexts(contexts) {}

    // An item's asset path, typed or chosen on the page.
    std::string EquipmentItems;

    // One new item of every catalogue entry, owned already or not.
    void GiveAllItemsOnce();
    void GiveSelectedItem();
    // Logs the rarities that 1000 chests of each type would draw; grants nothing.
    void Log1000ChestsRarityDistribution();

private:
    void TryCreateEquipmentItem(const std::string& id);

    Contexts& _contexts;
};

} // namespace brindle
