#pragma once

#include "support/EconomyGame.h"

#include <memory>
#include <string>

namespace brindle
{
class IEquipmentConfig;
class IEquipmentChestConfig;
} // namespace brindle

namespace brindle::testing
{

// The economy's frame with the timers and the character feature at its place, the shipped equipment content, a
// restaurant of one area entered in the first frame, and helpers that stand in for the workers of the simulation.
class CharacterGame
{
public:
    explicit CharacterGame(std::shared_ptr<BrindlecourtSavegame> savegame = NewSavegame(),
                           std::shared_ptr<const IEquipmentConfig> equipment = ShippedEquipment());
    ~CharacterGame();

    static std::shared_ptr<BrindlecourtSavegame> NewSavegame();
    static std::shared_ptr<const IEquipmentConfig> ShippedEquipment();
    static std::shared_ptr<const IEquipmentChestConfig> ShippedChests();

    Contexts& contexts() { return _game.contexts(); }
    GameContext& game() { return _game.game(); }
    UiContext& ui() { return _game.contexts().ui; }
    EconomyGame& economy() { return _game; }
    CharacterSavegame& record();
    Console& console() { return _game.console(); }

    // A frame that took this long: the clock moves, timers count down, and destroyed Ui entities go.
    void Step(double seconds = 1.0 / 60);
    // Leaves the restaurant in one frame and enters another in the next.
    void Travel(int restaurantId);

    // A worker of the restaurant's area, standing in for the simulation's; the player's own when asked.
    GameEntity& AddWorker(bool player);
    GameEntity& Area();

    // The total of a stat node, or 1 when there is none.
    double Total(StatType type, StatLayerType layer, int index);

private:
    EconomyGame _game;
    int _nextWorker = 0;
};

} // namespace brindle::testing
