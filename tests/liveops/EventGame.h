#pragma once

#include "engine/io/SystemTimeZone.h"
#include "model/config/EventConfig.h"
#include "support/EconomyGame.h"

#include <memory>
#include <string>

namespace brindle::testing
{

// The economy with the weekly events on a clock of the given zone. Each of the three events has three tiers: station
// 0 opened (5 gems), station 0 at level 5 (Silver badge), station 1 at level 3 (two big chests), and three looks.
// Frames move the clock and run the tweens, so the switch of mode plays as in the game.
class EventGame
{
public:
    EventGame(const std::string& zone, const std::string& utcNow,
              std::shared_ptr<BrindlecourtSavegame> savegame = EconomyGame::NewSavegame());
    ~EventGame();

    GameContext& game() { return _game.game(); }
    EconomyGame& economy() { return _game; }
    BrindlecourtSavegame& savegame() { return _game.savegame(); }

    void Frame(double seconds = 1.0 / 60.0);
    void RunFor(double seconds);
    // A pause in which the clock moves to the given UTC time.
    void PauseUntil(const std::string& utcNow);
    void SetNow(const std::string& utcNow);
    bool InEvent();

private:
    std::string _oldZone;
    bool _hadZone = false;
    std::unique_ptr<SystemTimeZone> _zone;
    EconomyGame _game;
};

UtcTime Utc(const std::string& text);

} // namespace brindle::testing
