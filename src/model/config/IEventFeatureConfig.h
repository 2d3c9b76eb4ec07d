#pragma once

#include <string>

namespace brindle
{

// When weekly events unlock, and their notification.
class IEventFeatureConfig
{
public:
    virtual ~IEventFeatureConfig() = default;

    virtual int UnlockLevel() const = 0;
    virtual const std::string& PushNoteTitle() const = 0;
    virtual const std::string& PushNoteText() const = 0;
};

} // namespace brindle
