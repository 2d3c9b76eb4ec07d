#pragma once

#include "engine/math/Vectors.h"

namespace brindle
{

class Engine;
class IPath;

// Lines over the world for development: drawn this frame by the cameras that show debug lines.
namespace DebugDraw
{
// A line width pixels wide between two world points.
void DrawLine(Engine& engine, Vector3 p1, Vector3 p2, float width);
// A path as pointCount straight pieces; none for a count of 0 or less.
void DrawPath(Engine& engine, const IPath& path, int pointCount, float thickness);
} // namespace DebugDraw

} // namespace brindle
