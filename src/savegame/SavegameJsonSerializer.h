#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "model/savegame/Savegame.h"
#include "savegame/ActionResult.h"

#include <memory>
#include <string>
#include <string_view>

namespace brindle
{

// Turns the savegame into the text of its file and back.
class ISavegameSerializer
{
public:
    virtual ~ISavegameSerializer() = default;
    virtual ActionResult<std::string> Serialize(const Savegame& savegame) = 0;
    virtual ActionResult<std::shared_ptr<Savegame>> Deserialize(std::string_view savegameString) = 0;
};

// The savegame file's JSON: one line, every field of every record in declaration order, nulls written, the game record
// tagged with its type. Reading refuses a key that the record does not declare and a value that does not fit its field.
class SavegameJsonSerializer final : public ISavegameSerializer
{
public:
    // Local dates take the zone's offset; numbers that JSON cannot hold are reported to the console.
    SavegameJsonSerializer(const ITimeZone* zone, Console* console) : _zone(zone), _console(console) {}

    ActionResult<std::string> Serialize(const Savegame& savegame) override;
    ActionResult<std::shared_ptr<Savegame>> Deserialize(std::string_view savegameString) override;

private:
    const ITimeZone* _zone;
    Console* _console;
};

} // namespace brindle
