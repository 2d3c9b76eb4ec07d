/*
 * Registers one initialise system that builds the tracker and stores it in the service context,
 * where TrackingExtensions::Tracking finds it.
 */
#include "services/tracking/TrackingFeature.h"

#include "generated/Contexts.h"
#include "services/tracking/TrackingService.h"

namespace brindle
{
namespace
{

class TrackingFrameworkInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit TrackingFrameworkInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override { _contexts.service.ReplaceTrackingService(TrackingServiceFactory::Create(_contexts)); }

private:
    // Held by reference, so the contexts must outlive the system.
    Contexts& _contexts;
};

} // namespace

TrackingFeature::TrackingFeature(Contexts& contexts) : Feature("TrackingFeature")
{
    Add<TrackingFrameworkInitializeSystem>(contexts);
}

} // namespace brindle
