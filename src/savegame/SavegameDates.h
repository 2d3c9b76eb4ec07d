#pragma once

#include "engine/core/Clock.h"
#include "model/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace brindle
{

// The moment of the engine's clock as a UTC date.
DateTime ToDateTime(UtcTime time);

// The text form of a date in the savegame: "2026-01-05T12:00:00.25Z" for UTC, the same with the zone's offset
// ("+01:00") for a reading of the local clock, and nothing after the time when the date has no kind. Up to seven digits
// of fraction, without trailing zeros. Throws std::out_of_range for ticks outside years 1 to 9999, and
// std::logic_error for a local date without a zone.
std::string FormatSavegameDate(DateTime date, const ITimeZone* zone);

// Reads that form back: "Z" gives a UTC date, an offset the same moment as a reading of the zone's local clock, no
// suffix a date without a kind. Nothing for any other text.
std::optional<DateTime> ParseSavegameDate(std::string_view text, const ITimeZone* zone);

} // namespace brindle
