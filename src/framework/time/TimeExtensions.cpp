#include "framework/time/TimeExtensions.h"

#include "model/time/DateTimeProvider.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace brindle::TimeExtensions
{
namespace
{

// The decimal digits of |value| rounded to `significant` digits, halves away from zero, and the decimal exponent of
// the first of them. Works on the value's exact decimal expansion, so a half is only a true half.
std::pair<std::string, int> SignificantDigits(double value, int significant)
{
    // Forty digits show every double that is not a true half as off it.
    const std::string exact = fmt::format("{:.40e}", std::abs(value));
    const auto e = exact.find('e');
    std::string digits = exact.substr(0, 1) + exact.substr(2, e - 2);
    int exponent = std::atoi(exact.c_str() + e + 1);
    const bool up = digits[std::size_t(significant)] >= '5';
    digits.resize(std::size_t(significant));
    if (up)
    {
        int at = significant - 1;
        while (at >= 0 && digits[std::size_t(at)] == '9')
            digits[std::size_t(at--)] = '0';
        if (at < 0)
        {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
        else
            ++digits[std::size_t(at)];
    }
    return {digits, exponent};
}

// A number in the general form with two significant digits: plain between 1E-05 and 1E+02, else with an exponent.
std::string GeneralTwoDigits(double value)
{
    if (value == 0.0)
        return "0";
    auto [digits, exponent] = SignificantDigits(value, 2);
    std::string text = value < 0 ? "-" : "";
    if (exponent >= 2 || exponent < -5)
    {
        text += digits[0];
        if (digits[1] != '0')
            text += std::string(".") + digits[1];
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text;
    }
    // Plain: the digits placed around the point, without trailing zeros.
    std::string plain;
    if (exponent >= 0)
    {
        plain = digits.substr(0, std::size_t(exponent) + 1);
        const std::string rest = digits.substr(std::size_t(exponent) + 1);
        if (!rest.empty() && rest != std::string(rest.size(), '0'))
            plain += "." + rest;
    }
    else
        plain = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    if (plain.find('.') != std::string::npos)
    {
        while (plain.back() == '0')
            plain.pop_back();
        if (plain.back() == '.')
            plain.pop_back();
    }
    return text + plain;
}

} // namespace

std::string Format(TimeSpan timeSpan, int digits)
{
    if (digits <= 0)
        return "INVALID DIGIT COUNT";
    std::string text;
    int shown = 0;
    if (Dates::Days(timeSpan) > 0)
    {
        text += fmt::format("{}d ", Dates::Days(timeSpan));
        shown = 1;
    }
    if (Dates::Hours(timeSpan) > 0 && shown < digits)
    {
        text += fmt::format("{}h ", Dates::Hours(timeSpan));
        ++shown;
    }
    if (Dates::Minutes(timeSpan) > 0 && shown < digits)
    {
        text += fmt::format("{}m ", Dates::Minutes(timeSpan));
        ++shown;
    }
    if (Dates::Seconds(timeSpan) > 0 && shown < digits)
        text += fmt::format("{}s ", Dates::Seconds(timeSpan));
    if (text.size() > 1)
        text.pop_back();
    return text;
}

std::string FormatFractional(TimeSpan timeSpan)
{
    // A unit is chosen when at least one whole of it is there.
    if (Dates::TotalDays(timeSpan) >= 1.0)
        return FormatFraction(Dates::TotalDays(timeSpan)) + "d ";
    if (Dates::TotalHours(timeSpan) >= 1.0)
        return FormatFraction(Dates::TotalHours(timeSpan)) + "h ";
    if (Dates::TotalMinutes(timeSpan) >= 1.0)
        return FormatFraction(Dates::TotalMinutes(timeSpan)) + "m ";
    return FormatFraction(Dates::TotalSeconds(timeSpan)) + "s ";
}

std::string FormatFraction(double value)
{
    return GeneralTwoDigits(std::round(value * 100.0) / 100.0);
}

DateTime GetNextDate(DateTime start, int day)
{
    const int weekday = Dates::DayOfWeek(start);
    if (weekday == day)
        return Dates::DateOf(start);
    return Dates::DateOf(Dates::AddDays(start, (day - weekday + 7) % 7));
}

DateTime GetPreviousDate(DateTime start, int day)
{
    const int weekday = Dates::DayOfWeek(start);
    if (weekday == day)
        return Dates::DateOf(start);
    return Dates::DateOf(Dates::AddDays(start, (day - weekday + 7) % 7 - 7));
}

DateTime GetEndOfDayLocal()
{
    return Dates::AddTicks(Dates::AddDays(Dates::DateOf(DateTimeProvider::Now()), 1), -1);
}

} // namespace brindle::TimeExtensions
