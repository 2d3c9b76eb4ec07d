#pragma once

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"

namespace brindle
{

// Lets go of the pictures and sounds that nothing uses any more when the platform runs short of memory; the game's
// state is not touched.
class ApplicationMemoryHelper final : public Behaviour, public ILowMemoryHandler
{
public:
    void OnLowMemory() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace brindle
