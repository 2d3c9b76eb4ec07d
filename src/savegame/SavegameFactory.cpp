/*
 * Builds the records of a new game, from single defaults up to a whole savegame. SavegameFactory
 * adds identity and version to the content from SavegameDataFactory, which in turn gets the game
 * record through the IGameSavegameFactory interface. The makers of single records are also what
 * CompleteLoadedSavegame calls for gaps in a loaded file, so changing a default here changes
 * repaired savegames as well. The game and data factories each hold a copy of the environment,
 * whose clock functions must be set and whose random generator must outlive them.
 */
#include "savegame/SavegameFactory.h"

namespace brindle
{

// Calls the makers one by one, in an order that matters for repeatable runs: the player name draws
// from the random generator and several records read a clock. A record added to the game needs a
// line here, and a decision in CompleteLoadedSavegame on whether its absence is filled or refused.
std::shared_ptr<GameSavegame> GameSavegameFactory::CreateGameSavegame()
{
    auto game = std::make_shared<BrindlecourtSavegame>();
    game->CurrencySavegame = CreateCurrencySavegame();
    game->AdTicketSavegame = CreateAdTicketSavegame();
    game->AdBoostSavegame = CreateAdBoostSavegame();
    game->RestaurantSavegame = CreateRestaurantSavegame();
    game->ShopSavegame = CreateShopSavegame();
    // A new game has no event running, and the completion of loaded files accepts null here too.
    game->EventSavegame = nullptr;
    game->EventCompletionSavegame = CreateEventCompletionSavegame();
    game->BoostsSavegame = CreateBoostsSavegame();
    game->CharacterSavegame = CreateCharacterSavegame();
    game->RestaurantUpgradesSavegame = CreateRestaurantUpgradesSavegame();
    game->LastGameMode = GameMode::Normal;
    game->RateUsSavegame = CreateRateUsSavegame();
    game->MigrationsSavegame = CreateMigrationsSavegame();
    game->TutorialSavegame = CreateTutorialSavegame();
    game->TimeSavegame = CreateTimeSavegame();
    return game;
}

// Needs neither clock nor generator, hence static: it can be called without a factory object.
std::shared_ptr<EventCompletionSavegame> GameSavegameFactory::CreateEventCompletionSavegame()
{
    return std::make_shared<EventCompletionSavegame>();
}

// Serves new games only. A loaded file without this record is refused, because an empty purse
// would wipe out progress.
std::shared_ptr<CurrencySavegame> GameSavegameFactory::CreateCurrencySavegame() const
{
    return std::make_shared<CurrencySavegame>();
}

std::shared_ptr<AdTicketSavegame> GameSavegameFactory::CreateAdTicketSavegame() const
{
    return std::make_shared<AdTicketSavegame>();
}

std::shared_ptr<AdBoostSavegame> GameSavegameFactory::CreateAdBoostSavegame() const
{
    // The game clock is read at the call, so a loaded file that lacks this record gets the moment
    // of its completion, not that of its last write.
    return std::make_shared<AdBoostSavegame>(AdBoostSavegame{_environment.GameUtcNow()});
}

std::shared_ptr<RestaurantSavegame> GameSavegameFactory::CreateRestaurantSavegame() const
{
    return RestaurantSavegameExtensions::CreateRestaurantSavegame(0, _environment.GameUtcNow());
}

std::shared_ptr<IdleSavegame> GameSavegameFactory::CreateIdleSavegame() const
{
    return std::make_shared<IdleSavegame>();
}

// Also used for an event's restaurant when a loaded file lacks the record; the date is then the
// time of loading by the game clock.
std::shared_ptr<OfflineSavegame> GameSavegameFactory::CreateOfflineSavegame() const
{
    return std::make_shared<OfflineSavegame>(OfflineSavegame{_environment.GameUtcNow()});
}

std::shared_ptr<ActiveSkillsSavegame> GameSavegameFactory::CreateActiveSkillsSavegame() const
{
    return std::make_shared<ActiveSkillsSavegame>();
}

std::shared_ptr<ShopSavegame> GameSavegameFactory::CreateShopSavegame() const
{
    return std::make_shared<ShopSavegame>();
}

std::shared_ptr<BoostsSavegame> GameSavegameFactory::CreateBoostsSavegame() const
{
    return std::make_shared<BoostsSavegame>();
}

std::shared_ptr<CharacterSavegame> GameSavegameFactory::CreateCharacterSavegame() const
{
    auto character = std::make_shared<CharacterSavegame>();
    // Set by hand on top of the record's own defaults. Completion never supplies this value, since
    // it refuses a file without a character record.
    character->CharacterTutorialStep = -1;
    character->PlayerCharacterName = CreatePlayerName();
    character->CharacterInviteSavegame = CreateCharacterInviteSavegame();
    return character;
}

std::shared_ptr<CharacterInviteSavegame> GameSavegameFactory::CreateCharacterInviteSavegame() const
{
    return std::make_shared<CharacterInviteSavegame>();
}

// Makes one draw per call, without padding, so 7 gives "Player7". Names are not unique. The
// environment's generator must be set, as it is dereferenced unchecked. Completion calls this as
// well when a loaded name is empty.
std::string GameSavegameFactory::CreatePlayerName() const
{
    return "Player" + std::to_string(_environment.Random->Range(0, 9999));
}

std::shared_ptr<RestaurantUpgradesSavegame> GameSavegameFactory::CreateRestaurantUpgradesSavegame() const
{
    return std::make_shared<RestaurantUpgradesSavegame>();
}

std::shared_ptr<RateUsSavegame> GameSavegameFactory::CreateRateUsSavegame() const
{
    return std::make_shared<RateUsSavegame>();
}

std::shared_ptr<MigrationsSavegame> GameSavegameFactory::CreateMigrationsSavegame() const
{
    return std::make_shared<MigrationsSavegame>();
}

std::shared_ptr<TutorialSavegame> GameSavegameFactory::CreateTutorialSavegame() const
{
    return std::make_shared<TutorialSavegame>();
}

std::shared_ptr<TimeSavegame> GameSavegameFactory::CreateTimeSavegame() const
{
    // The one maker here that reads the system clock, so a debug offset of the game clock does not
    // reach this date.
    return std::make_shared<TimeSavegame>(TimeSavegame{_environment.SystemUtcNow()});
}

// The install record comes last, so its clock reading is taken after those of the game record and
// may be slightly later.
std::shared_ptr<SavegameData> SavegameDataFactory::CreateSavegameData() const
{
    auto data = std::make_shared<SavegameData>();
    data->GameSavegame = _gameSavegameFactory->CreateGameSavegame();
    data->IapSavegame = CreateIapSavegame();
    data->InstallSavegame = CreateInstallSavegame();
    return data;
}

std::shared_ptr<IapSavegame> SavegameDataFactory::CreateIapSavegame() const
{
    return std::make_shared<IapSavegame>();
}

// Completion uses this in two ways: for the whole record when it is missing, and for its version
// alone when the loaded one is empty.
std::shared_ptr<InstallSavegame> SavegameDataFactory::CreateInstallSavegame() const
{
    return std::make_shared<InstallSavegame>(
        InstallSavegame{_environment.GameUtcNow(), _environment.ApplicationVersion});
}

std::shared_ptr<Savegame> SavegameFactory::CreateSavegame()
{
    auto savegame = std::make_shared<Savegame>();
    // The identity is drawn before the content. If this generator is also the environment's,
    // swapping the two steps would change both the identity and the player name of a seeded run.
    savegame->Id = Guid::NewGuid(_random);
    // Asks the provider instead of naming a number, so a new savegame carries the version the
    // provider reports, at present 14.
    savegame->Version = _currentSavegameVersionProvider->Version();
    savegame->Data = _savegameDataFactory->CreateSavegameData();
    return savegame;
}

} // namespace brindle
