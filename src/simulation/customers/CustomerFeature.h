#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The customers' side of the restaurant: spawn requests, customers on foot who walk in to a free seat and wait to be
// served, their walk out once served and the replacement each of them asks for, their speed, and their end.
class CustomerFeature final : public ecs::Feature
{
public:
    explicit CustomerFeature(Contexts& contexts);
};

} // namespace brindle
