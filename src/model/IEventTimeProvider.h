#pragma once

#include "model/DateTime.h"

#include <optional>

namespace brindle
{

// One event of the schedule: its id and, for the running event, when it ends; for an announcement, when it starts.
struct EventScheduleData
{
    int EventID = 0;
    DateTime EndTime;
};

// The schedule of weekly events.
class IEventTimeProvider
{
public:
    virtual ~IEventTimeProvider() = default;

    virtual std::optional<EventScheduleData> TryGetNextEventAnnouncementTime() const = 0;
    virtual std::optional<EventScheduleData> TryGetCurrentEventData() const = 0;
};

} // namespace brindle
