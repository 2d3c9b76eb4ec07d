/*
 * Takes savegame data from version 8 to version 13, mostly by adding records with start values to
 * the game record. Step 12 is the one that works out a value: it looks up the restaurant id in a
 * table that BuildSkillPoints makes, and so depends on the ids having the form that steps 3 and 5
 * give them. An id outside the table throws, and Migrator::Migrate turns that into a failed
 * result.
 */
#include "savegame/migrations/Migrations.h"

#include <map>
#include <stdexcept>
#include <string>

namespace brindle
{

JsonObject Migration_09::Migrate(JsonObject savegameJson)
{
    // A default-built JsonObject serves as an empty object here, ready to take keys.
    JsonObject rateUs;
    rateUs.Set("HasRated", false);
    savegameJson["GameSavegame"].Set("RateUsSavegame", rateUs);
    return savegameJson;
}

JsonObject Migration_10::Migrate(JsonObject savegameJson)
{
    JsonObject adTickets;
    adTickets.Set("Amount", 0);
    adTickets.Set("TutorialCompleted", false);
    savegameJson["GameSavegame"].Set("AdTicketSavegame", adTickets);
    return savegameJson;
}

JsonObject Migration_11::Migrate(JsonObject savegameJson)
{
    const JsonObject gameSavegame = savegameJson["GameSavegame"];
    JsonObject eventSavegame = gameSavegame["EventSavegame"];
    // An event record without keys is left as it is.
    if (!eventSavegame.IsNull() && eventSavegame.HasValues())
        eventSavegame.Set("PurchasedEventOfferIapIds", NewJsonArray());
    JsonObject shop = gameSavegame["ShopSavegame"];
    shop.Set("LastDailyOfferPurchaseDate", ZeroDate);
    // Takes out the key that step 3 set.
    shop.Remove("StarterPackageStartDate");
    return savegameJson;
}

namespace
{

// Skill points that reaching each restaurant had granted: one for every restaurant stepped onto after the very first,
// except the second and third of every city and the fourth and fifth of the first.
std::map<int, int> BuildSkillPoints()
{
    std::map<int, int> points;
    // The total runs on across the cities, so the value of an id includes every grant before it.
    // City 0 grants at indices 5 and 6, which makes id 6 worth 2; 1000 brings it to 3, 1001 and
    // 1002 stay at 3, and 1003 gives 4.
    int collected = 0;
    for (int city = 0; city < 60; ++city)
    {
        // These cities end at index 5. Id 1006 therefore has no entry, and the count goes from 6
        // at 1005 straight to 7 at 2000.
        const bool shortCity = city == 1 || city == 16 || city == 31 || city == 46;
        const int count = shortCity ? 6 : 7;
        for (int index = 0; index < count; ++index)
        {
            const int id = city * 1000 + index;
            const bool grants = id != 0 && index != 1 && index != 2 && !(city == 0 && (index == 3 || index == 4));
            if (grants)
                ++collected;
            // Ids that grant nothing are stored too, so a lookup is an exact match and a missing
            // id means an unknown restaurant.
            points.emplace(id, collected);
        }
    }
    return points;
}

} // namespace

int Migration_12::GetSkillPoints(int restaurantId)
{
    // Built on the first call and kept for later ones; the language makes this initialisation
    // happen once even with several threads.
    static const std::map<int, int> skillPoints = BuildSkillPoints();
    const auto found = skillPoints.find(restaurantId);
    if (found == skillPoints.end())
        throw std::out_of_range("The given key '" + std::to_string(restaurantId) +
                                "' was not present in the dictionary.");
    return found->second;
}

JsonObject Migration_12::Migrate(JsonObject savegameJson)
{
    JsonObject gameSavegame = savegameJson["GameSavegame"];
    const int id = gameSavegame["RestaurantSavegame"].Get<int>("RestaurantId");
    // Looked up before anything is written, so an id that throws leaves the record as it was.
    const int points = GetSkillPoints(id);

    JsonObject tree;
    tree.Set("Level", 0);
    tree.Set("Nodes", NewJsonArray());
    tree.Set("IsTutorialComplete", false);
    JsonObject skills;
    skills.Set("SkillPoints", points);
    // Both counts start equal, as the new tree has no nodes and no point has been spent.
    skills.Set("TotalSkillPoints", points);
    skills.Set("SkillTreeSavegame", tree);
    gameSavegame.Set("SkillSavegame", skills);

    JsonObject upgrades;
    upgrades.Set("IsTutorialComplete", id > 0);
    gameSavegame.Set("RestaurantUpgradesSavegame", upgrades);
    // Only the game-wide record goes; the ActiveSkills that step 7 put into the restaurant records
    // are not touched here.
    gameSavegame.Remove("ActiveSkills");

    JsonObject boosts;
    boosts.Set("Boosts", NewJsonArray());
    gameSavegame.Set("BoostsSavegame", boosts);
    return savegameJson;
}

JsonObject Migration_13::Migrate(JsonObject savegameJson)
{
    JsonObject gameSavegame = savegameJson["GameSavegame"];
    const int number = _services.Random->Range(0, 9999);

    JsonObject invites;
    invites.Set("CharacterInviteSkillSavegame", nullptr);
    invites.Set("CurrentInviteCharacterList", NewJsonArray());
    invites.Set("InviteFeatureIsUnlocked", false);
    invites.Set("StoredIdleInviteDuration", 0);
    JsonObject character;
    character.Set("EquipmentChestSavegames", NewJsonArray());
    character.Set("EquipmentItemSavegames", NewJsonArray());
    character.Set("CharacterTutorialStep", -1);
    // The number is not padded, so 42 gives "Player42". Nothing checks for uniqueness, and two
    // players can get the same name.
    character.Set("PlayerCharacterName", "Player" + std::to_string(number));
    character.Set("CharacterInviteSavegame", invites);
    gameSavegame.Set("CharacterSavegame", character);
    return savegameJson;
}

} // namespace brindle
