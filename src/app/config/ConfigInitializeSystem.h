#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Loads the twenty configuration assets in their fixed order when the application starts and stores each in its
// unique Game component. A missing one stops the start with "Config not found: " and its name; those after it are
// not loaded.
class ConfigInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit ConfigInitializeSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

} // namespace brindle
