#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The workers: one per area when the restaurant opens and more on request, their walking speed, the dispatchers that
// hand idle workers their next job (deliver, attend, cook, harvest, in that order), and resting off a shared tile.
class WorkerFeature final : public ecs::Feature
{
public:
    explicit WorkerFeature(Contexts& contexts);
};

} // namespace brindle
