#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace brindle
{

// A moment in UTC, to the millisecond.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Where the engine reads the time of day. Handed in, so that a run can be repeated.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual UtcTime Now() const = 0;
};

// The offset from UTC of local time at a given moment.
class ITimeZone
{
public:
    virtual ~ITimeZone() = default;
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
};

// The machine's clock.
class SystemClock final : public IClock
{
public:
    UtcTime Now() const override;
};

// A clock that moves only when told: for tests and the headless driver.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(UtcTime start) : _now(start) {}

    UtcTime Now() const override { return _now; }
    void Set(UtcTime now) { _now = now; }
    // Seconds may be negative; fractions below a millisecond are carried to the next call.
    void Advance(double seconds);

private:
    UtcTime _now;
    double _carry = 0.0;
};

// A zone with one offset all year.
class FixedTimeZone final : public ITimeZone
{
public:
    explicit FixedTimeZone(std::chrono::seconds offset = {}) : _offset(offset) {}
    std::chrono::seconds UtcOffset(UtcTime) const override { return _offset; }

private:
    std::chrono::seconds _offset;
};

// Parses "2026-01-05T12:00:00Z" (also with fractions of a second, or an offset such as "+02:00"); false on anything
// else.
bool ParseUtcTime(std::string_view text, UtcTime& result);
// Writes "2026-01-05T12:00:00Z", with milliseconds when there are any.
std::string FormatUtcTime(UtcTime time);

} // namespace brindle
