#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace brindle::shapes
{

// The primitives of a model, smooth-shaded, one colour each. Each is centred on its local origin, with its height
// along z; up is -z, as everywhere in the world. Sizes are whole extents.

// A box whose edges and corners are rounded by radius (0 gives sharp edges); arcs have `steps` segments.
Mesh RoundedBox(Vector3 size, float radius, Color color, int steps = 3);
// An upright cylinder, elliptic when size.x and size.y differ, with rims rounded by radius.
Mesh Cylinder(Vector3 size, float radius, Color color, int sides = 24, int steps = 3);
// An upright cone or, with topFraction above 0, a frustum whose top radius is that share of the base's.
Mesh Cone(Vector3 size, float topFraction, Color color, int sides = 24);
Mesh Sphere(Vector3 size, Color color, int sides = 24);
// A profile of (radius, rise) points turned about the z axis, its base at the local origin and rising towards -z.
// Corners sharper than about 35 degrees stay crisp; gentler ones are smoothed.
Mesh Lathe(std::span<const Vector2> profile, Color color, int sides = 24);

} // namespace brindle::shapes
