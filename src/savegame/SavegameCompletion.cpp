/*
 * Checks a freshly read savegame and then fills its gaps, in two separate passes. The first pass
 * only reads: it tests the records that cannot be replaced and walks the game record for null list
 * items, and a private exception carries the path of the first fault out to the returned error.
 * The second pass writes, taking new-game values from the two factories. Since nothing is filled
 * before the checks have passed, a refused savegame is left as it was, and the filling code may
 * dereference the required records without testing them again.
 */
#include "savegame/SavegameCompletion.h"

#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/SavegameFactory.h"
#include "savegame/json/JsonCodec.h"

#include <stdexcept>
#include <string>

namespace brindle
{
namespace
{

// A type of its own lets CompleteLoadedSavegame turn just these failures into a result; another
// exception, such as a failed allocation, passes through its catch.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Takes an untyped pointer so that one function serves records of unrelated types. The path ends
// up in the message, as in "Data.GameSavegame.CurrencySavegame is missing".
void Require(const void* record, const std::string& path)
{
    if (!record)
        throw Refusal(path + " is missing");
}

// True just for a vector of shared pointers, the one shape whose items RequireListItems tests for
// null.
template <class T>
struct ListOfRecords : std::false_type
{};
template <class R>
struct ListOfRecords<std::vector<std::shared_ptr<R>>> : std::true_type
{};

// Walks every record below this one and refuses a null item in any list of records.
template <json::Record R>
void RequireListItems(const R& record, const std::string& path)
{
    // Fields() yields a tuple of field descriptions. The comma fold visits them in tuple order, so
    // the first null item in that order is the one reported.
    std::apply(
        [&](const auto&... fields) {
            (
                [&](const auto& field) {
                    const auto& value = record.*(field.Member);
                    using Value = std::remove_cvref_t<decltype(value)>;
                    const std::string here = path + "." + std::string(field.Name);
                    if constexpr (ListOfRecords<Value>::value)
                    {
                        for (std::size_t i = 0; i < value.size(); ++i)
                        {
                            // The index makes the item findable in the file: the third item of a
                            // list gets a path ending in "[2]".
                            const std::string item = here + "[" + std::to_string(i) + "]";
                            // Must come before the recursion, which dereferences the item.
                            Require(value[i].get(), item);
                            RequireListItems(*value[i], item);
                        }
                    }
                    else if constexpr (json::IsSharedPtr<Value>::value)
                    {
                        // A null single record is no reason to refuse here: it is either required
                        // by name in CompleteLoadedSavegame, filled later, or allowed to stay
                        // null.
                        if constexpr (json::Record<typename Value::element_type>)
                            if (value)
                                RequireListItems(*value, here);
                    }
                }(fields),
                ...);
        },
        R::Fields());
}

// Calls the maker only for a null record, so a record that the file does have costs no clock
// reading and no random draw, and is never overwritten.
template <class R, class Make>
void Fill(std::shared_ptr<R>& record, Make&& make)
{
    if (!record)
        record = make();
}

// Shared by the main restaurant and the event's restaurant, so both get the same defaults. The
// caller must have checked that the restaurant itself exists.
void CompleteRestaurant(RestaurantSavegame& restaurant, const GameSavegameFactory& factory)
{
    Fill(restaurant.IdleSavegame, [&] { return factory.CreateIdleSavegame(); });
    Fill(restaurant.OfflineSavegame, [&] { return factory.CreateOfflineSavegame(); });
    Fill(restaurant.ActiveSkills, [&] { return factory.CreateActiveSkillsSavegame(); });
}

} // namespace

ActionResult<> CompleteLoadedSavegame(Savegame& savegame, const SavegameDataFactory& dataFactory,
                                      const GameSavegameFactory& gameFactory)
{
    try
    {
        Require(savegame.Data.get(), "Data");
        SavegameData& data = *savegame.Data;
        // The cast gives null both for an absent record and for one of another type, so both are
        // refused with the same message.
        auto* game = dynamic_cast<BrindlecourtSavegame*>(data.GameSavegame.get());
        Require(game, "Data.GameSavegame");
        const std::string gamePath = "Data.GameSavegame";
        Require(game->CurrencySavegame.get(), gamePath + ".CurrencySavegame");
        Require(game->RestaurantSavegame.get(), gamePath + ".RestaurantSavegame");
        Require(game->CharacterSavegame.get(), gamePath + ".CharacterSavegame");
        // No event is a valid state; an event that lacks its restaurant is not.
        if (game->EventSavegame)
            Require(game->EventSavegame->RestaurantSavegame.get(), gamePath + ".EventSavegame.RestaurantSavegame");
        RequireListItems(*game, gamePath);
    }
    catch (const Refusal&)
    {
        // Keeps the Refusal as the nested exception, because the general message alone would lose
        // the path.
        return ErrorMessage("Deserializing failed", std::current_exception());
    }

    SavegameData& data = *savegame.Data;
    // The dynamic_cast in the checks has already proved the type, so the unchecked cast is enough.
    auto& game = static_cast<BrindlecourtSavegame&>(*data.GameSavegame);
    Fill(data.IapSavegame, [&] { return dataFactory.CreateIapSavegame(); });
    Fill(data.InstallSavegame, [&] { return dataFactory.CreateInstallSavegame(); });
    // Takes just the version from a fresh install record, so the rest of the loaded one stays. It
    // follows the Fill above, which guarantees a record to look into.
    if (data.InstallSavegame->InstallVersion.empty())
        data.InstallSavegame->InstallVersion = dataFactory.CreateInstallSavegame()->InstallVersion;

    Fill(game.AdTicketSavegame, [&] { return gameFactory.CreateAdTicketSavegame(); });
    Fill(game.AdBoostSavegame, [&] { return gameFactory.CreateAdBoostSavegame(); });
    CompleteRestaurant(*game.RestaurantSavegame, gameFactory);
    Fill(game.ShopSavegame, [&] { return gameFactory.CreateShopSavegame(); });
    if (game.EventSavegame)
        CompleteRestaurant(*game.EventSavegame->RestaurantSavegame, gameFactory);
    Fill(game.EventCompletionSavegame, [&] { return GameSavegameFactory::CreateEventCompletionSavegame(); });
    Fill(game.BoostsSavegame, [&] { return gameFactory.CreateBoostsSavegame(); });

    CharacterSavegame& character = *game.CharacterSavegame;
    if (character.PlayerCharacterName.empty())
        character.PlayerCharacterName = gameFactory.CreatePlayerName();
    // Has to precede the next statement, which reaches through this record.
    Fill(character.CharacterInviteSavegame, [&] { return gameFactory.CreateCharacterInviteSavegame(); });
    // An invite of nobody is no invite.
    auto& invite = character.CharacterInviteSavegame->CharacterInviteSkillSavegame;
    // The variable is a reference to the savegame's own pointer, so clearing it removes the invite
    // from the record.
    if (invite && !invite->CurrentInviteCharacter)
        invite = nullptr;

    Fill(game.RestaurantUpgradesSavegame, [&] { return gameFactory.CreateRestaurantUpgradesSavegame(); });
    Fill(game.RateUsSavegame, [&] { return gameFactory.CreateRateUsSavegame(); });
    Fill(game.MigrationsSavegame, [&] { return gameFactory.CreateMigrationsSavegame(); });
    Fill(game.TutorialSavegame, [&] { return gameFactory.CreateTutorialSavegame(); });
    Fill(game.TimeSavegame, [&] { return gameFactory.CreateTimeSavegame(); });
    return true;
}

} // namespace brindle
