#pragma once

#include "savegame/CurrentSavegameVersionProvider.h"
#include "savegame/SavegameEnvironment.h"
#include "savegame/SavegameFactory.h"
#include "savegame/SavegameJsonSerializer.h"
#include "savegame/migrations/Migrator.h"
#include "savegame/services/SavegameFiles.h"
#include "savegame/services/SavegameLoader.h"
#include "savegame/services/SavegameWriteService.h"

#include <memory>

namespace brindle
{

// Wires the savegame's services around one path provider and one serializer.
class ISavegameServicesFactory
{
public:
    virtual ~ISavegameServicesFactory() = default;
    virtual std::shared_ptr<ISavegameWriteService> CreateWriteService() = 0;
    // Throws "Migration Set incomplete" when the game's migrations have a gap.
    virtual std::shared_ptr<ISavegameLoadService> CreateSavegameLoadService() = 0;
    virtual std::shared_ptr<ISavegameFactory> CreateSavegameFactory() = 0;
};

class SavegameServicesFactory final : public ISavegameServicesFactory
{
public:
    // Without a path provider, the files lie at the top of the store.
    explicit SavegameServicesFactory(SavegameEnvironment environment,
                                     std::shared_ptr<ISavegamePathProvider> pathProvider = nullptr);

    std::shared_ptr<ISavegameWriteService> CreateWriteService() override;
    std::shared_ptr<ISavegameLoadService> CreateSavegameLoadService() override;
    std::shared_ptr<ISavegameFactory> CreateSavegameFactory() override;

private:
    std::shared_ptr<SavegameDataFactory> CreateDataFactory() const;

    SavegameEnvironment _environment;
    std::shared_ptr<ISavegamePathProvider> _pathProvider;
    std::shared_ptr<ICurrentSavegameVersionProvider> _versionProvider;
    std::shared_ptr<ISavegameSerializer> _serializer;
    MigrationFactory _migrationFactory;
};

} // namespace brindle
