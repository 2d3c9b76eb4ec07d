/*
 * Stretches the root's rectangle over its parent and puts the restaurant's view on it.
 */
#include "app/RestaurantUiView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace brindle
{

void BuildRestaurantUiView(SceneObject& root)
{
    root.Add<RectTransform>().FillParent();
    root.Add<RestaurantUiView>();
}

} // namespace brindle
