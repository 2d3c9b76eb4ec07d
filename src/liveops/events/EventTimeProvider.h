#pragma once

#include "model/IEventTimeProvider.h"

namespace brindle
{

// The weekly schedule on the local calendar: announced on Tuesday and Wednesday, running from Thursday 00:00 to
// Monday 00:00. The id counts whole weeks since the first event's Thursday.
class EventTimeProvider final : public IEventTimeProvider
{
public:
    std::optional<EventScheduleData> TryGetNextEventAnnouncementTime() const override;
    std::optional<EventScheduleData> TryGetCurrentEventData() const override;

    // The week's schedule as seen at this local time; the ones above read the game's clock.
    static std::optional<EventScheduleData> AnnouncementAt(DateTime localNow);
    static std::optional<EventScheduleData> CurrentAt(DateTime localNow);
    // The id of the event that starts on this (Thursday) date; nothing before the first one.
    static std::optional<int> EventIdFromStartDay(DateTime startDay);
};

// Runs one chosen event for seven days from now, with no announcement; for the debug options.
class DebugEventTimeProvider final : public IEventTimeProvider
{
public:
    explicit DebugEventTimeProvider(int eventId) : _eventId(eventId) {}

    std::optional<EventScheduleData> TryGetNextEventAnnouncementTime() const override { return std::nullopt; }
    std::optional<EventScheduleData> TryGetCurrentEventData() const override;

private:
    int _eventId;
};

} // namespace brindle
