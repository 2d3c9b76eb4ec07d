#pragma once

#include "model/savegame/Savegame.h"
#include "savegame/ActionResult.h"

namespace brindle
{

class GameSavegameFactory;
class SavegameDataFactory;

// Makes a savegame just read from a file fit to play, or refuses it with "Deserializing failed". Refused: no content,
// no game record, no currency, restaurant or character record, an event without its restaurant record, or a null item
// in any list, since no new-game value can stand in for progress. Every other missing record, and an empty player name
// or install version, gets its new-game value. The event record, a pending refund and the current invite may stay
// null, as in a new game.
ActionResult<> CompleteLoadedSavegame(Savegame& savegame, const SavegameDataFactory& dataFactory,
                                      const GameSavegameFactory& gameFactory);

} // namespace brindle
