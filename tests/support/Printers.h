#pragma once

#include "engine/math/Vectors.h"

#include <ostream>

// Readable failures for the vectors that tiles and positions are made of.
namespace glm
{

inline void PrintTo(const ivec2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(const vec2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(const vec3& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace glm
