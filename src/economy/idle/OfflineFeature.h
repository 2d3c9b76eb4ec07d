#pragma once

#include "ecs/Systems.h"

#include <memory>

namespace brindle
{

class Contexts;
class GameContext;

// Measures how long the game and the live restaurant were away: the last-online dates are stamped on pause, on
// savegame writes and on leaving, and the time since them becomes OfflineTimeSpan (the restaurant's, on its entity)
// and GameOfflineTimeSpan on entry and on resume.
class OfflineFeature final : public ecs::Feature
{
public:
    explicit OfflineFeature(Contexts& contexts);

    // Which restaurant entity has had its time away read: none is stamped before, or the stamp would hide it.
    struct State;

private:
    std::shared_ptr<State> _state;
};

namespace OfflineExtensions
{
// The time since the live restaurant's last-online date becomes its OfflineTimeSpan when that date is in the past;
// the date becomes now in any case, so a clock set back pays nothing for the time it skipped.
void SetRestaurantOfflineTimeSpan(GameContext& context);
// The same for the whole game, into the unique GameOfflineTimeSpan.
void SetGameOfflineTimeSpan(GameContext& context);
// Now, into the live restaurant's record and the game's.
void WriteOfflineDate(GameContext& context);
} // namespace OfflineExtensions

} // namespace brindle
