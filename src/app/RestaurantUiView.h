#pragma once

#include "framework/views/EntityViewOld.h"

#include <string_view>

namespace brindle
{

class SceneObject;

// The restaurant's interface: the panel over the whole safe area that the restaurant's own screens and bars are put
// in, made when a restaurant is entered and gone when it is left.
class RestaurantUiView final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "RestaurantUiView";
};

void BuildRestaurantUiView(SceneObject& root);

} // namespace brindle
