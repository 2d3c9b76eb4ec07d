#pragma once

namespace brindle
{

class RectTransform;
class SceneObject;

// Resets of interface rectangles; each returns what it was given, for chaining.
namespace UiRectExtensions
{
// Local scale one, local position zero.
SceneObject& ResetPositionAndScale(SceneObject& object);
// Anchored to the parent's corners with no offsets: it covers the parent exactly.
RectTransform& FillParentTransform(RectTransform& rect);
// Both of the above; throws when the object is no interface rectangle, after the scale and position were reset.
RectTransform& SetToFill(SceneObject& object);
// Anchors and pivot in the middle.
RectTransform& ResetToCenter(RectTransform& rect);
} // namespace UiRectExtensions

} // namespace brindle
