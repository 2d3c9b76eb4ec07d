#pragma once

#include "model/savegame/Savegame.h"
#include "savegame/ActionResult.h"

#include <memory>
#include <string_view>

namespace brindle::fuzz
{

// The savegame's whole load pipeline on text in memory (parsing, the version check, every migration, reading the
// records and completing them), with a fixed clock, zone and random seed and nothing logged, so that one input always
// takes the same way through it.
ActionResult<std::shared_ptr<Savegame>> LoadSavegameText(std::string_view text);

} // namespace brindle::fuzz
