#pragma once

#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/CurrentSavegameVersionProvider.h"
#include "savegame/SavegameEnvironment.h"

#include <memory>
#include <string>

namespace brindle
{

// Makes the game's record of a new savegame.
class IGameSavegameFactory
{
public:
    virtual ~IGameSavegameFactory() = default;
    virtual std::shared_ptr<GameSavegame> CreateGameSavegame() = 0;
};

// The game's records as a new game has them. Each record's maker also fills in what a loaded file lacks.
class GameSavegameFactory final : public IGameSavegameFactory
{
public:
    explicit GameSavegameFactory(const SavegameEnvironment& environment) : _environment(environment) {}

    // Every record in the order of the game record's fields, which is also the order the clocks and the random
    // generator are read in.
    std::shared_ptr<GameSavegame> CreateGameSavegame() override;

    static std::shared_ptr<EventCompletionSavegame> CreateEventCompletionSavegame();

    std::shared_ptr<CurrencySavegame> CreateCurrencySavegame() const;
    std::shared_ptr<AdTicketSavegame> CreateAdTicketSavegame() const;
    // No boost running: it ended now, by the game clock.
    std::shared_ptr<AdBoostSavegame> CreateAdBoostSavegame() const;
    // Restaurant 0, last seen now by the game clock.
    std::shared_ptr<RestaurantSavegame> CreateRestaurantSavegame() const;
    std::shared_ptr<IdleSavegame> CreateIdleSavegame() const;
    std::shared_ptr<OfflineSavegame> CreateOfflineSavegame() const;
    std::shared_ptr<ActiveSkillsSavegame> CreateActiveSkillsSavegame() const;
    std::shared_ptr<ShopSavegame> CreateShopSavegame() const;
    std::shared_ptr<BoostsSavegame> CreateBoostsSavegame() const;
    std::shared_ptr<CharacterSavegame> CreateCharacterSavegame() const;
    std::shared_ptr<CharacterInviteSavegame> CreateCharacterInviteSavegame() const;
    // "Player" and a number from 0 to 9998.
    std::string CreatePlayerName() const;
    std::shared_ptr<RestaurantUpgradesSavegame> CreateRestaurantUpgradesSavegame() const;
    std::shared_ptr<RateUsSavegame> CreateRateUsSavegame() const;
    std::shared_ptr<MigrationsSavegame> CreateMigrationsSavegame() const;
    std::shared_ptr<TutorialSavegame> CreateTutorialSavegame() const;
    // Now by the machine's clock, not the game clock.
    std::shared_ptr<TimeSavegame> CreateTimeSavegame() const;

private:
    SavegameEnvironment _environment;
};

// Makes the content of a new savegame.
class SavegameDataFactory
{
public:
    SavegameDataFactory(std::shared_ptr<IGameSavegameFactory> gameSavegameFactory,
                        const SavegameEnvironment& environment)
        : _gameSavegameFactory(std::move(gameSavegameFactory)), _environment(environment)
    {}

    // The game record, then the purchases, then the install record.
    std::shared_ptr<SavegameData> CreateSavegameData() const;
    std::shared_ptr<IapSavegame> CreateIapSavegame() const;
    // Made now by the game clock, with the running version.
    std::shared_ptr<InstallSavegame> CreateInstallSavegame() const;

private:
    std::shared_ptr<IGameSavegameFactory> _gameSavegameFactory;
    SavegameEnvironment _environment;
};

// Makes a whole new savegame.
class ISavegameFactory
{
public:
    virtual ~ISavegameFactory() = default;
    virtual std::shared_ptr<Savegame> CreateSavegame() = 0;
};

class SavegameFactory final : public ISavegameFactory
{
public:
    SavegameFactory(std::shared_ptr<ICurrentSavegameVersionProvider> currentSavegameVersionProvider,
                    std::shared_ptr<SavegameDataFactory> savegameDataFactory, Random& random)
        : _currentSavegameVersionProvider(std::move(currentSavegameVersionProvider)),
          _savegameDataFactory(std::move(savegameDataFactory)),
          _random(random)
    {}

    // A new identity, the current version and new content.
    std::shared_ptr<Savegame> CreateSavegame() override;

private:
    std::shared_ptr<ICurrentSavegameVersionProvider> _currentSavegameVersionProvider;
    std::shared_ptr<SavegameDataFactory> _savegameDataFactory;
    Random& _random;
};

} // namespace brindle
