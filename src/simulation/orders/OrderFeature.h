#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Turns a customer whose order was taken into orders of pending items, and every item handed over into a sale; the
// last item completes its order and the last order its customer.
class OrderFeature final : public ecs::Feature
{
public:
    explicit OrderFeature(Contexts& contexts);
};

// What becomes of items once made: their value and view, which of those on a counter shows, their end when the
// restaurant is left, and the list of dishes that can be ordered.
class ItemFeature final : public ecs::Feature
{
public:
    explicit ItemFeature(Contexts& contexts);
};

} // namespace brindle
