#pragma once

#include "framework/debug/CheatContainer.h"

#include <string_view>

namespace brindle
{

// The weekly event's page of the debug panel: an event id to run, and the actions on the event and its badges.
class EventCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr std::string_view KCategoryName = "Event";

    explicit EventCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return KCategoryName; }

    int EventId = 0;
};

} // namespace brindle
