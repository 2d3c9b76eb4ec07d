#pragma once

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"

namespace brindle
{

// The first system of the start: makes the queue that errors wait in until the crash reporter is ready, and installs
// the game's logger.
class LoggingInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit LoggingInitializeSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Sends the errors that waited, oldest first, once the analytics service reports itself ready.
class LoggingDequeueSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit LoggingDequeueSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AnalyticsServiceInit().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const AppEntity& e) const override { return e.isAnalyticsServiceInit(); }
    void Execute(AppEntity& e) override;

    Contexts& _contexts;
};

} // namespace brindle
