#include "app/GameTemplates.h"

#include "app/RestaurantUiView.h"
#include "economy/currency/SaleParticlesView.h"
#include "framework/rateus/RateUsView.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViews.h"

namespace brindle
{

void RegisterGameTemplates(Engine& engine)
{
    RegisterTemplate(engine, RestaurantUiView::TemplateName, BuildRestaurantUiView);
    RegisterTemplate(engine, SaleParticlesView::TemplateName, BuildSaleParticlesView);
    RegisterTemplate(engine, RateUsView::TemplateName, BuildRateUsView);
    RegisterTemplate(engine, SpotLightView::TemplateName, BuildSpotLightView);
}

} // namespace brindle
