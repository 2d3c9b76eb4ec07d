/*
 * Builds the savegame's write service, load service and new-game factory from one environment. The
 * constructor makes the parts that the services share: path provider, version provider, serializer
 * and migration factory. Each Create method then joins them with file readers and writers of its
 * own, so saving and loading agree on paths and on the text format. Every call returns a new
 * service, and the shared parts live on through shared pointers after the factory is gone.
 */
#include "savegame/services/SavegameServicesFactory.h"

namespace brindle
{

// The members are initialised in the order of their declaration, so _environment is filled before
// the serializer and the migration factory read it. They must use the member, because the
// parameter has been moved from by then.
SavegameServicesFactory::SavegameServicesFactory(SavegameEnvironment environment,
                                                 std::shared_ptr<ISavegamePathProvider> pathProvider)
    : _environment(std::move(environment)),
      _pathProvider(pathProvider ? std::move(pathProvider) : std::make_shared<DefaultSavegamePathProvider>()),
      _versionProvider(std::make_shared<CurrentSavegameVersionProvider>()),
      _serializer(std::make_shared<SavegameJsonSerializer>(_environment.Zone, _environment.Console)),
      _migrationFactory(MigrationServices{_environment.SystemUtcNow, _environment.Random, _environment.Console})
{}

std::shared_ptr<ISavegameWriteService> SavegameServicesFactory::CreateWriteService()
{
    return std::make_shared<SavegameWriteService>(_serializer,
                                                  std::make_unique<LocalSavegameFileWriter>(*_environment.Files),
                                                  _pathProvider, _environment.Console);
}

std::shared_ptr<SavegameDataFactory> SavegameServicesFactory::CreateDataFactory() const
{
    return std::make_shared<SavegameDataFactory>(std::make_shared<GameSavegameFactory>(_environment), _environment);
}

std::shared_ptr<ISavegameLoadService> SavegameServicesFactory::CreateSavegameLoadService()
{
    SavegameLoader::Parts parts;
    parts.Reader = std::make_unique<LocalSavegameFileReader>(*_environment.Files, _pathProvider);
    parts.Serializer = _serializer;
    parts.Migrator = _migrationFactory.CreateMigrator();
    parts.VersionReader = std::make_unique<SavegameVersionReader>();
    parts.JsonObjectSerializer =
        std::make_unique<JsonObjectSerializer>(JsonTreeSettings{_environment.Console, _environment.Zone});
    parts.VersionChecker = std::make_unique<SavegameVersionChecker>(_versionProvider);
    parts.Writer = std::make_unique<LocalSavegameFileWriter>(*_environment.Files);
    parts.PathProvider = _pathProvider;
    parts.DataFactory = CreateDataFactory();
    parts.GameFactory = std::make_shared<GameSavegameFactory>(_environment);
    parts.Console = _environment.Console;
    // Parts holds unique pointers and cannot be copied, so it has to be moved into the loader.
    return std::make_shared<SavegameLoader>(std::move(parts));
}

std::shared_ptr<ISavegameFactory> SavegameServicesFactory::CreateSavegameFactory()
{
    return std::make_shared<SavegameFactory>(_versionProvider, CreateDataFactory(), *_environment.Random);
}

} // namespace brindle
