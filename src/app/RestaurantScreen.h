#pragma once

#include "economy/restaurantbuy/OpenButtons.h"
#include "framework/views/EntityView.h"

#include <string_view>

namespace brindle
{

class SceneObject;

// The restaurant's own panel, made on every entry: the main actions along the bottom of the screen.
class RestaurantUiPanelView final : public GameEntityView
{
public:
    static constexpr std::string_view TemplateName = "RestaurantUiView";

    ProgressionButtons Buttons;

    void Cleanup() override;

protected:
    void Setup() override;
};

void BuildRestaurantUiView(SceneObject& root);

} // namespace brindle
