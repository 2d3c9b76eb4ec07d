#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace brindle
{

class SceneObject;

// What every transport's view offers the simulation: the seats of its passengers, at least one. The kinds of
// transport view build on it.
class TransportView : public Behaviour
{
public:
    std::vector<Weak<SceneObject>> CustomerSlots;
};

} // namespace brindle
