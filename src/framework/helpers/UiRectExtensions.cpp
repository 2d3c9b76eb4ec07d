/*
 * Puts scene objects and interface rectangles into standard placements; SetToFill is built from
 * the two resets above it.
 */
#include "framework/helpers/UiRectExtensions.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace brindle
{

SceneObject& UiRectExtensions::ResetPositionAndScale(SceneObject& object)
{
    object.SetLocalScale(Vector3{1.0f});
    object.SetLocalPosition(Vector3{0.0f});
    return object;
}

RectTransform& UiRectExtensions::FillParentTransform(RectTransform& rect)
{
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

RectTransform& UiRectExtensions::SetToFill(SceneObject& object)
{
    ResetPositionAndScale(object);
    return FillParentTransform(object.Require<RectTransform>());
}

// Sets neither the anchored position nor the size; a caller that wants the rectangle itself in the
// middle sets those separately.
RectTransform& UiRectExtensions::ResetToCenter(RectTransform& rect)
{
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    return rect;
}

} // namespace brindle
