#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Destroys the entities flagged Destroyed, in the execute pass of the frame that flagged them when it comes later in
// the list; at quit, every Game, Ui, Audio and App entity.
class DestroyFeature final : public ecs::Feature
{
public:
    explicit DestroyFeature(Contexts& contexts);
};

} // namespace brindle
