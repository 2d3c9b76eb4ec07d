#pragma once

#include "model/time/Dates.h"

#include <string>

namespace brindle
{

// The game's text forms of a time span and the calendar helpers of the event and offer schedules.
namespace TimeExtensions
{

// The countdown text: days, hours, minutes and seconds that are not zero, as "1d 2h 3m", at most `digits` units
// (days always show). Empty for less than a second; "INVALID DIGIT COUNT" when digits is not positive.
std::string Format(TimeSpan timeSpan, int digits);
// The span in its largest whole unit with up to two significant digits and a trailing blank: "1.5h ", "45s ".
std::string FormatFractional(TimeSpan timeSpan);
// A number rounded to two decimals and then written with two significant digits, halves away from zero both times:
// "1.5", "24", "1.5E+02".
std::string FormatFraction(double value);

// Midnight of the first `day` (Sunday 0 to Saturday 6) on or after start, of start's kind.
DateTime GetNextDate(DateTime start, int day);
// Midnight of the last `day` on or before start, of start's kind.
DateTime GetPreviousDate(DateTime start, int day);
// The last tick of the current local day, by the game's clock.
DateTime GetEndOfDayLocal();

} // namespace TimeExtensions

} // namespace brindle
