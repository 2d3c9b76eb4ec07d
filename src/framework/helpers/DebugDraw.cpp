/*
 * Draws development lines by handing them to the engine's debug line list; a path becomes a chain
 * of such lines in one fixed colour.
 */
#include "framework/helpers/DebugDraw.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "model/paths/IPath.h"

namespace brindle
{
namespace
{

constexpr Color LineColor = Color::Hex(0xEF4B5B);

} // namespace

void DebugDraw::DrawLine(Engine& engine, Vector3 p1, Vector3 p2, float width)
{
    // Widths below 1 are raised to 1.
    Graphics::Of(engine).Lines().Line(p1, p2, LineColor, std::max(width, 1.0f));
}

void DebugDraw::DrawPath(Engine& engine, const IPath& path, int pointCount, float thickness)
{
    for (int i = 0; i < pointCount; ++i)
    {
        // With a count of 4 the pieces run 0 to 0.25, 0.25 to 0.5 and on to 1, so neighbours meet
        // without gaps.
        const Vector3 from = path.Evaluate01(float(i) / float(pointCount)).Position;
        const Vector3 to = path.Evaluate01(float(i + 1) / float(pointCount)).Position;
        DrawLine(engine, from, to, thickness);
    }
}

} // namespace brindle
