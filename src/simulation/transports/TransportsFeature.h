#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Transports: docks with their embark points, a transport with its passengers at a free dock, the arrival after a
// set time or on foot, passengers who step off one after another, are served like any customer and board again,
// and the departure once all are back, which asks for the next transport.
class TransportsFeature final : public ecs::Feature
{
public:
    explicit TransportsFeature(Contexts& contexts);
};

} // namespace brindle
