#include "savegame/SavegameFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/services/SavegameServicesFactory.h"

#include <stdexcept>

namespace brindle
{
namespace
{

// Loads the main file, else the backup, else makes a new game; publishes the records and asks for the first write.
class SavegameLoadSystem final : public ecs::IInitializeSystem
{
public:
    SavegameLoadSystem(Contexts& contexts, ISavegameServicesFactory& servicesFactory, Console* console)
        : _contexts(contexts),
          _loadService(servicesFactory.CreateSavegameLoadService()),
          _savegameFactory(servicesFactory.CreateSavegameFactory()),
          _console(console)
    {}

    void Initialize() override
    {
        auto loaded = _loadService->LoadSavegame();
        if (!loaded.Success)
        {
            loaded = _loadService->LoadBackupSavegame();
            if (loaded.Success)
                Log("Backup loaded successfully");
        }
        std::shared_ptr<Savegame> savegame;
        if (loaded.Success)
            savegame = loaded.Data();
        else
        {
            Log("---NEW SAVEGAME CREATION---");
            savegame = _savegameFactory->CreateSavegame();
        }

        const SavegameData& data = *savegame->Data;
        auto game = std::dynamic_pointer_cast<BrindlecourtSavegame>(data.GameSavegame);
        if (!game)
            throw std::logic_error("The savegame holds no game record of this game");
        _contexts.app.SetSavegame(savegame);
        _contexts.game.SetInstallSavegame(data.InstallSavegame);
        _contexts.game.SetIapSavegame(data.IapSavegame);
        _contexts.game.SetGameSavegame(game);
        // The writer collects from its making on, so the request reaches the first frame's final barrier.
        _contexts.app.isSavegameWrite(true);
    }

private:
    void Log(const char* text) const
    {
        if (_console)
            _console->Log(text);
    }

    Contexts& _contexts;
    std::shared_ptr<ISavegameLoadService> _loadService;
    std::shared_ptr<ISavegameFactory> _savegameFactory;
    Console* _console;
};

// A pause writes the savegame in the one frame that still runs.
class AppTriggeredSavegameWriteSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit AppTriggeredSavegameWriteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity& e) const override { return e.isAppPaused(); }
    void Execute(std::span<AppEntity* const>) override { _contexts.app.isSavegameWrite(true); }

    Contexts& _contexts;
};

// Asks for a write one frame after each end of the savegame entity's endless 10-second countdown.
class ScheduledSavegameWriteSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem
{
public:
    static constexpr double Interval = 10.0;

    explicit ScheduledSavegameWriteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::Timer().Removed()), _contexts(contexts)
    {}

    void Initialize() override
    {
        AppEntity& savegame = *_contexts.app.savegameEntity();
        savegame.AddTimer(Interval);
        savegame.isEndless(true);
    }

private:
    bool Filter(const AppEntity& e) const override { return !e.hasTimer() && e.hasSavegame(); }
    void Execute(std::span<AppEntity* const>) override { _contexts.app.isSavegameWrite(true); }

    Contexts& _contexts;
};

// A successful purchase is written in the frame its result arrives; a failed one asks for nothing.
class TriggerSaveOnPurchaseSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TriggerSaveOnPurchaseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasIapPurchaseResult() && e.iapPurchaseResult().Success;
    }
    void Execute(std::span<GameEntity* const>) override { _contexts.app.isSavegameWrite(true); }

    Contexts& _contexts;
};

// Writes the main file once in a frame however many asked, and once more at quit.
class SavegameWriteSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::ITearDownSystem
{
public:
    SavegameWriteSystem(Contexts& contexts, std::shared_ptr<ISavegameWriteService> writeService)
        : ReactiveSystem(contexts.app, AppMatcher::SavegameWrite().Added()),
          _contexts(contexts),
          _writeService(std::move(writeService))
    {}

    void TearDown() override { Save(); }

private:
    bool Filter(const AppEntity& e) const override { return e.isSavegameWrite(); }
    void Execute(std::span<AppEntity* const>) override { Save(); }

    void Save()
    {
        if (_contexts.app.hasSavegame())
            _writeService->WriteSavegame(*_contexts.app.savegame().Savegame);
    }

    Contexts& _contexts;
    std::shared_ptr<ISavegameWriteService> _writeService;
};

// Writes the backup in the frame in which its own endless 35-second countdown ends.
class ScheduledBackupSavegameWriteSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem
{
public:
    static constexpr double Interval = 35.0;

    ScheduledBackupSavegameWriteSystem(Contexts& contexts, std::shared_ptr<ISavegameWriteService> writeService)
        : ReactiveSystem(contexts.app, AppMatcher::Timer().Removed()),
          _contexts(contexts),
          _writeService(std::move(writeService))
    {}

    void Initialize() override
    {
        AppEntity& backup = _contexts.app.CreateEntity();
        backup.isSavegameBackup(true);
        backup.AddTimer(Interval);
        backup.isEndless(true);
    }

private:
    bool Filter(const AppEntity& e) const override { return !e.hasTimer() && e.isSavegameBackup(); }
    void Execute(std::span<AppEntity* const>) override
    {
        if (_contexts.app.hasSavegame())
            _writeService->WriteBackupSavegame(*_contexts.app.savegame().Savegame);
    }

    Contexts& _contexts;
    std::shared_ptr<ISavegameWriteService> _writeService;
};

// Runs the SavegameSync barrier inside the final barrier, and keeps it alive for as long as that may run it.
class SavegameSyncFeature final : public ecs::Feature
{
public:
    explicit SavegameSyncFeature(std::shared_ptr<Barrier> sync) : Feature("SavegameSync"), _sync(std::move(sync))
    {
        Add(*_sync);
    }

private:
    std::shared_ptr<Barrier> _sync;
};

} // namespace

SavegameFeature::SavegameFeature(Contexts& contexts, SavegameEnvironment environment,
                                 std::shared_ptr<ISavegamePathProvider> pathProvider)
    : Feature("SavegameFeature")
{
    Console* console = environment.Console;
    SavegameServicesFactory servicesFactory(std::move(environment), std::move(pathProvider));
    auto writeService = servicesFactory.CreateWriteService();

    Add<SavegameLoadSystem>(contexts, servicesFactory, console);
    Add<AppTriggeredSavegameWriteSystem>(contexts);
    Add<ScheduledSavegameWriteSystem>(contexts);

    auto sync = std::make_shared<Barrier>("SavegameSyncBarrier");
    contexts.app.SetSavegameSyncBarrier(sync);
    Barrier& final = *contexts.app.finalBarrier().Value;
    final.Add<TriggerSaveOnPurchaseSystem>(contexts);
    final.Add<SavegameSyncFeature>(sync);
    final.Add<SavegameWriteSystem>(contexts, writeService);
    final.Add<ScheduledBackupSavegameWriteSystem>(contexts, writeService);
}

} // namespace brindle
