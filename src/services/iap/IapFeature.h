#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// The real-money products: one entity each with the store's texts, purchases from request to result, the bought
// products in the savegame, and restoring the permanent boost.
class IapFeature final : public ecs::Feature
{
public:
    explicit IapFeature(Contexts& contexts);
};

} // namespace brindle
