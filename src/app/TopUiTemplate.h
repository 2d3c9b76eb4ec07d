#pragma once

namespace brindle
{

class SceneObject;

// The bar over every entered restaurant: the map and settings buttons, the restaurant's sale bonus, and the shared
// close button of panels that hand their closing to it.
void BuildTopUiView(SceneObject& root);

} // namespace brindle
