#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Runs the workers' task queues: each kind of task is started when it becomes a worker's current one and finished
// by its own system, and the queue hands every idle worker with queued work its next task at the end.
class TaskFeature final : public ecs::Feature
{
public:
    explicit TaskFeature(Contexts& contexts);
};

} // namespace brindle
