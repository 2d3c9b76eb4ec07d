/*
 * Runs the economy, timer and character features on a clock that the tests move by hand, with the
 * equipment content read from the assets folder. The constructor loads files and configs, adds the
 * features, initializes them and plays a first frame with one area in place. From then on the game
 * moves only through Step, which Travel also uses, so what a test changes between calls is met by
 * the next frame. The date provider is shared by the whole process, so only one of these games
 * should be alive at a time.
 */
#include "characters/CharacterGame.h"

#include "app/config/EquipmentConfigs.h"
#include "characters/CharacterFeature.h"
#include "characters/looks/EquipmentItemConfigReader.h"
#include "economy/balancing/BalancingFeature.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/level/LevelFeature.h"
#include "economy/restaurant/RestaurantFeature.h"
#include "economy/stats/StatTreeExtensions.h"
#include "economy/stats/StatTreeFeature.h"
#include "engine/tween/Tweens.h"
#include "framework/timers/DateTimerFeature.h"
#include "framework/timers/TimerFeature.h"
#include "liveops/gamemode/GameModeFeature.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/time/DateTimeProvider.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace brindle::testing
{

namespace
{

// The path is relative to the working directory, so the tests must run from the folder that holds
// assets. A file that cannot be opened throws, rather than passing for an empty one.
std::string ReadAsset(const std::string& path)
{
    std::ifstream file("assets/" + path);
    if (!file)
        throw std::runtime_error("No asset " + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class T>
std::shared_ptr<const T> ReadConfig(const std::string& path)
{
    // The config reads itself in its constructor, so Finish has to come after it.
    ConfigReader reader(path, ReadAsset(path));
    auto config = std::make_shared<const T>(reader);
    reader.Finish();
    return config;
}

} // namespace

CharacterGame::CharacterGame(std::shared_ptr<BrindlecourtSavegame> savegame,
                             std::shared_ptr<const IEquipmentConfig> equipment)
    : _game(std::move(savegame), std::make_shared<TestWorld>(std::vector<int>{8}))
{
    // Each file is stored under its folder and full name, extension included, as in
    // EquipmentItems/Name.json. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator("assets/EquipmentItems"))
        _game.world().Files["EquipmentItems/" + entry.path().filename().string()] =
            ReadAsset("EquipmentItems/" + entry.path().filename().string());
    EquipmentItemConfigReader::Register(_game.assets());
    game().SetEquipmentConfig(std::move(equipment));
    game().SetEquipmentChestConfig(ShippedChests());
    DateTimeProvider::Use(EngineOf(contexts()).Clock(), EngineOf(contexts()).TimeZone());

    _game.AddFeature<DateTimerFeature>();
    _game.AddFeature<TimerFeature>();
    _game.AddFeature<GameModeFeature>();
    // The clock's count is taken as milliseconds and a tick is 100 nanoseconds, hence the 10000: a
    // count of 1500 adds 15,000,000 ticks, or 1.5 seconds. The lambda holds the clock by
    // reference, which works because _game owns both the clock and the feature.
    ManualClock& clock = _game.clock();
    _game.AddFeature<RestaurantFeature>([&clock] {
        return DateTime{DateTime::UnixEpochTicks + clock.Now().time_since_epoch().count() * 10000, DateTimeKind::Utc};
    });
    _game.AddFeature<CurrencyFeature>();
    _game.AddFeature<LevelFeature>();
    _game.AddFeature<StatTreeFeature>();
    _game.AddFeature<CharacterFeature>();
    _game.AddFeature<BalancingFeature>();
    _game.features().Add(MakeAddWorkerNodesSystem(contexts()));
    _game.AddFeature<StatsCalculateFeature>();
    _game.Initialize();
    // The area is made after Initialize but before the first Step, so that the first frame already
    // has it.
    GameEntity& area = RestaurantExtensions::CreateRestaurantEntity(game());
    area.isArea(true);
    area.AddAreaIdx(0);
    Step();
}

CharacterGame::~CharacterGame()
{
    // This body runs before _game is destroyed, so the provider is reset while the engine's clock
    // still exists.
    DateTimeProvider::Reset();
}

std::shared_ptr<BrindlecourtSavegame> CharacterGame::NewSavegame()
{
    auto savegame = EconomyGame::NewSavegame();
    auto character = std::make_shared<CharacterSavegame>();
    character->CharacterTutorialStep = -1;
    character->PlayerCharacterName = "Player123";
    character->CharacterInviteSavegame = std::make_shared<CharacterInviteSavegame>();
    // record() dereferences this without a check, so a test that passes its own savegame must fill
    // it too.
    savegame->CharacterSavegame = character;
    return savegame;
}

std::shared_ptr<const IEquipmentConfig> CharacterGame::ShippedEquipment()
{
    // Read on the first call and then shared by every game in the process. Should reading throw,
    // the next call tries again.
    static const auto config = ReadConfig<AuthoredEquipmentConfig>("config/EquipmentConfig.json");
    return config;
}

std::shared_ptr<const IEquipmentChestConfig> CharacterGame::ShippedChests()
{
    static const auto config = ReadConfig<AuthoredEquipmentChestConfig>("config/EquipmentChestConfig.json");
    return config;
}

CharacterSavegame& CharacterGame::record()
{
    return *_game.savegame().CharacterSavegame;
}

void CharacterGame::Step(double seconds)
{
    // The clock and the frame time move before the systems run, so the systems see the new time;
    // tweens follow after them.
    _game.clock().Advance(seconds);
    EngineOf(contexts()).Time().BeginFrame(seconds);
    _game.Step();
    EngineOf(contexts()).Tweens().Update(float(seconds), float(seconds));
    // The trigger is cleared only after the systems have run, so one set before Step lasts for
    // exactly that frame.
    for (UiEntity& e : ui().GetGroup(UiMatcher::SalvageTrigger()).GetEntities())
        e.isSalvageTrigger(false);
    for (UiEntity& e : ui().GetGroup(UiMatcher::Destroyed()).GetEntities())
        e.Destroy();
}

void CharacterGame::Travel(int restaurantId)
{
    // Leaving gets a frame of its own. The new area is made only after it, so it is not there
    // while the old restaurant is being left.
    game().isExitRestaurant(true);
    Step();
    GameEntity& area = RestaurantExtensions::CreateRestaurantEntity(game());
    area.isArea(true);
    area.AddAreaIdx(0);
    game().ReplaceEnterRestaurant(restaurantId);
    Step();
}

GameEntity& CharacterGame::Area()
{
    // An area marked destroyed can still be in the group, so it is skipped.
    for (GameEntity& area : game().GetGroup(GameMatcher::AreaIdx()))
        if (!area.isDestroyed())
            return area;
    throw std::runtime_error("No area");
}

GameEntity& CharacterGame::AddWorker(bool player)
{
    GameEntity& worker = RestaurantExtensions::CreateRestaurantEntity(game());
    worker.AddAssignedArea(GameEntityRef(Area()));
    // Indices are never reused, not even after Travel: with two workers added before, the next one
    // gets 2. No frame is played here, so the caller must Step for the systems to meet the worker.
    worker.AddWorkerIdx(_nextWorker++);
    worker.isWorker(true);
    worker.isPlayerCharacter(player);
    return worker;
}

double CharacterGame::Total(StatType type, StatLayerType layer, int index)
{
    GameEntity* node = StatTreeExtensions::GetStatNode(game(), type, layer, index);
    // A node that exists but has no total yet also gives 1, which changes nothing when multiplied.
    return node && node->hasTotalMultiplier() ? node->totalMultiplier().Value : 1.0;
}

} // namespace brindle::testing
