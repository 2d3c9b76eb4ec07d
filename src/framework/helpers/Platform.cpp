/*
 * Answers which platform the engine's device reports, and gives "Headless" when the engine has no
 * device to ask.
 */
#include "framework/helpers/Platform.h"

#include "engine/Engine.h"
#include "engine/host/Device.h"

namespace brindle
{

std::string Platform::Runtime(const Engine& engine)
{
    const Device* device = engine.Find<Device>();
    return device ? device->Platform : "Headless";
}

bool Platform::IsIOS(const Engine& engine)
{
    return Runtime(engine) == "iOS";
}

} // namespace brindle
