#pragma once

#include "engine/scene/Behaviour.h"

namespace brindle
{

// Marks the child of a view under which the items put down there are placed: on a counter, at a slot, in a worker's
// hands.
class ItemParentBehaviour final : public Behaviour
{};

} // namespace brindle
