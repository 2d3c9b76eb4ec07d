#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

// The reference resolution of the interface.
class IMainCanvasConfig
{
public:
    virtual ~IMainCanvasConfig() = default;

    virtual Vector2 ReferenceResolution() const = 0;
};

} // namespace brindle
