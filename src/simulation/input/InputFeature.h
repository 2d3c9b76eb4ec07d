#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Taps on the floor: one pointer at a time, the view that turns them into floor points, and the nearest clickable
// thing marked as tapped, a wrapped gift within a wider reach than anything else.
class InputFeature final : public ecs::Feature
{
public:
    explicit InputFeature(Contexts& contexts);
};

// Unwraps a tapped gift; the tap goes no further.
class GiftBoxFeature final : public ecs::Feature
{
public:
    explicit GiftBoxFeature(Contexts& contexts);
};

} // namespace brindle
