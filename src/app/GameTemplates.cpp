#include "app/GameTemplates.h"

#include "app/RestaurantUiView.h"
#include "economy/currency/SaleParticlesView.h"
#include "framework/views/EntityViews.h"

namespace brindle
{

void RegisterGameTemplates(Engine& engine)
{
    RegisterTemplate(engine, RestaurantUiView::TemplateName, BuildRestaurantUiView);
    RegisterTemplate(engine, SaleParticlesView::TemplateName, BuildSaleParticlesView);
}

} // namespace brindle
