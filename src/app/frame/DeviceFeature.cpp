#include "app/frame/DeviceFeature.h"

#include "engine/Engine.h"
#include "engine/host/Device.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{
namespace
{

// The engine's own switches, and the host's device when there is one.
class DeviceSystem : public ecs::IInitializeSystem
{
public:
    explicit DeviceSystem(Contexts& contexts) : _contexts(contexts) {}

protected:
    Engine& TheEngine() const { return EngineOf(_contexts); }
    Device* HostDevice() const { return TheEngine().Find<Device>(); }

private:
    Contexts& _contexts;
};

// The screen never dims while the game runs, and a game in the background does not run.
class DeviceRunInBackgroundSystem final : public DeviceSystem
{
public:
    using DeviceSystem::DeviceSystem;
    void Initialize() override
    {
        TheEngine().Device().ScreenNeverSleeps = true;
        TheEngine().Device().RunInBackground = false;
        if (Device* device = HostDevice())
        {
            device->KeepScreenOn = true;
            device->RunInBackground = false;
        }
    }
};

// 60 frames a second; no vertical sync, so that the target applies.
class DeviceTargetFrameRateSystem final : public DeviceSystem
{
public:
    using DeviceSystem::DeviceSystem;
    void Initialize() override
    {
        TheEngine().Device().TargetFrameRate = 60;
        if (Device* device = HostDevice())
        {
            device->TargetFrameRate = 60;
            device->VSyncCount = 0;
        }
    }
};

class DeviceMultitouchSystem final : public DeviceSystem
{
public:
    using DeviceSystem::DeviceSystem;
    void Initialize() override { TheEngine().Device().Multitouch = false; }
};

} // namespace

DeviceFeature::DeviceFeature(Contexts& contexts) : Feature("DeviceFeature")
{
    Add<DeviceRunInBackgroundSystem>(contexts);
    Add<DeviceTargetFrameRateSystem>(contexts);
    Add<DeviceMultitouchSystem>(contexts);
}

} // namespace brindle
