/*
 * Takes savegame data from version 1 to version 8, one version per class. Each Migrate edits
 * nested records through local JsonObject handles and returns the root it was given, so it counts
 * on those edits reaching the tree behind the handles. The steps lean on the shape that earlier
 * ones leave: step 4 writes into the artifacts record that step 2 makes, step 7 drops the
 * RemainingTime key that step 2 named, and steps 6 to 8 look at the EventSavegame key that step 5
 * creates. Run out of order, they would look for keys that are not there yet.
 */
#include "savegame/migrations/Migrations.h"

namespace brindle
{
namespace
{

JsonObject NewObject()
{
    return JsonObject();
}

// The event's restaurant record, when there is a running event that has one.
bool TryGetEventRestaurant(const JsonObject& gameSavegame, JsonObject& eventRestaurant)
{
    const JsonObject eventSavegame = gameSavegame["EventSavegame"];
    // Step 5 sets the event to null, so a file from before version 5 has no event restaurant in
    // the steps after it; only a file that starts at version 5 or later can have one.
    return !eventSavegame.IsNull() && eventSavegame.TryGet("RestaurantSavegame", eventRestaurant);
}

} // namespace

JsonObject Migration_02::Migrate(JsonObject savegameJson)
{
    JsonObject gameSavegame = savegameJson["GameSavegame"];
    JsonObject saleBoost = gameSavegame["SaleBoostSavegame"];
    // Held before the key is removed, because the value goes back in under a new name. The record
    // itself is then moved the same way, so its other keys come along unchanged.
    const JsonObject remainingTime = saleBoost["RemainingSaleBoostTime"];
    saleBoost.Remove("RemainingSaleBoostTime");
    saleBoost.Set("RemainingTime", remainingTime);
    gameSavegame.Remove("SaleBoostSavegame");
    gameSavegame.Set("AdBoostSavegame", saleBoost);
    JsonObject artifacts = NewObject();
    artifacts.Set("ArtifactSavegames", NewJsonArray());
    artifacts.Set("ChestSavegames", NewJsonArray());
    gameSavegame.Set("ArtifactsSavegame", artifacts);
    return savegameJson;
}

// The last three digits of an id are the index within its city: 1005 stays 1005, while 1006
// becomes 1007 and leaves index 6 free. A second run would move 1007 on to 1008, so this must
// happen once per file.
int Migration_03::InsertSushi(int id)
{
    return id % 1000 > 5 ? id + 1 : id;
}

JsonObject Migration_03::Migrate(JsonObject savegameJson)
{
    JsonObject gameSavegame = savegameJson["GameSavegame"];
    JsonObject restaurant = gameSavegame["RestaurantSavegame"];
    restaurant.Set("RestaurantId", InsertSushi(restaurant.Get<int>("RestaurantId")));
    // This key lives until step 11, which removes it.
    gameSavegame["ShopSavegame"].Set("StarterPackageStartDate", ZeroDate);
    return savegameJson;
}

JsonObject Migration_04::Migrate(JsonObject savegameJson)
{
    savegameJson["GameSavegame"]["ArtifactsSavegame"].Set("PityCount", 0);
    return savegameJson;
}

// An index past the city's end becomes the first restaurant of the next city: 7 gives 1000, 1006
// gives 2000 and 2007 gives 3000, while 2006 stays. The ids are those that InsertSushi has already
// moved, so an old 6 arrives here as 7 and ends as 1000.
int Migration_05::MigrateRestaurantProgression(int id)
{
    const int city = id / 1000;
    const int index = id % 1000;
    // The first city had one restaurant fewer than every other.
    const int lastIndex = id >= 1000 && id <= 1999 ? 5 : 6;
    return index > lastIndex ? (city + 1) * 1000 : id;
}

void Migration_05::AddNewTagToArtifacts(JsonObject gameSavegame)
{
    JsonObject artifacts = gameSavegame["ArtifactsSavegame"];
    std::vector<JsonObject> list = artifacts["ArtifactSavegames"].ToList();
    for (JsonObject& artifact : list)
        artifact.Set("New", false);
    artifacts.Set("ArtifactSavegames", list);
    gameSavegame.Set("ArtifactsSavegame", artifacts);
}

JsonObject Migration_05::Migrate(JsonObject savegameJson)
{
    JsonObject gameSavegame = savegameJson["GameSavegame"];
    JsonObject restaurant = gameSavegame["RestaurantSavegame"];
    restaurant.Set("EnteredRestaurant", true);

    JsonObject currency = gameSavegame["CurrencySavegame"];
    // The amount must be read before the next line removes it, as the restaurant record gets it
    // only afterwards.
    const double cash = currency.Get<double>("CashAmount");
    currency.Remove("CashAmount");
    restaurant.Set("CashAmount", cash);

    restaurant.Set("IdleSavegame", gameSavegame["IdleSavegame"]);
    gameSavegame.Remove("IdleSavegame");

    // The key is written with null rather than left out, and later steps test it with IsNull
    // before they touch the event.
    gameSavegame.Set("EventSavegame", nullptr);
    JsonObject completion = NewObject();
    completion.Set("EventCompletion", NewJsonArray());
    gameSavegame.Set("EventCompletionSavegame", completion);
    gameSavegame.Set("LastGameMode", 0);
    AddNewTagToArtifacts(gameSavegame);

    restaurant.Set("RestaurantId", MigrateRestaurantProgression(restaurant.Get<int>("RestaurantId")));
    return savegameJson;
}

// Serves both the main restaurant and the event's. Idle time from before the migration is not
// carried over: the stored duration becomes 0, and the offline record counts from the moment the
// migration runs.
void Migration_06::MigrateRestarantSavegame(JsonObject restaurantSavegame)
{
    JsonObject idle = restaurantSavegame["IdleSavegame"];
    idle.Remove("LastDateUTC");
    idle.Set("StoredIdleDuration", 0);
    restaurantSavegame.Set("IdleSavegame", idle);
    JsonObject offline = NewObject();
    offline.Set("LastOnlineDateUTC", _services.SystemUtcNow());
    restaurantSavegame.Set("OfflineSavegame", offline);
}

JsonObject Migration_06::Migrate(JsonObject savegameJson)
{
    const JsonObject gameSavegame = savegameJson["GameSavegame"];
    MigrateRestarantSavegame(gameSavegame["RestaurantSavegame"]);
    JsonObject eventRestaurant;
    if (TryGetEventRestaurant(gameSavegame, eventRestaurant))
        MigrateRestarantSavegame(eventRestaurant);
    return savegameJson;
}

// Builds a new record on every call, so the game, the restaurant and the event restaurant each get
// their own and a flag set on one does not show in the others.
void Migration_07::AddSkills(JsonObject restaurantSavegame)
{
    JsonObject skills = NewObject();
    skills.Set("Skills", NewJsonArray());
    skills.Set("IsTutorialComplete", false);
    restaurantSavegame.Set("ActiveSkills", skills);
}

JsonObject Migration_07::Migrate(JsonObject savegameJson)
{
    JsonObject gameSavegame = savegameJson["GameSavegame"];
    // Has to come before the tutorial flag is set below, since it makes the game-wide record that
    // takes the flag. Restaurant ids 0 and 1 then give false, 2 and 1000 give true.
    AddSkills(gameSavegame);
    const JsonObject restaurant = gameSavegame["RestaurantSavegame"];
    AddSkills(restaurant);
    JsonObject eventRestaurant;
    if (TryGetEventRestaurant(gameSavegame, eventRestaurant))
        AddSkills(eventRestaurant);

    // Players past the second restaurant know the skills already; only the game-wide record says so.
    gameSavegame["ActiveSkills"].Set("IsTutorialComplete", restaurant.Get<int>("RestaurantId") > 1);

    // A boost still running in the old file ends now.
    JsonObject adBoost = gameSavegame["AdBoostSavegame"];
    adBoost.Remove("LastDateUTC");
    adBoost.Remove("RemainingTime");
    adBoost.Set("EndDateUtc", _services.SystemUtcNow());
    return savegameJson;
}

void Migration_08::MigrateRestarantSavegame(JsonObject restaurantSavegame)
{
    restaurantSavegame.Remove("UpgradesUnlocked");
}

JsonObject Migration_08::Migrate(JsonObject savegameJson)
{
    const JsonObject gameSavegame = savegameJson["GameSavegame"];
    MigrateRestarantSavegame(gameSavegame["RestaurantSavegame"]);
    JsonObject eventRestaurant;
    if (TryGetEventRestaurant(gameSavegame, eventRestaurant))
        MigrateRestarantSavegame(eventRestaurant);
    return savegameJson;
}

} // namespace brindle
