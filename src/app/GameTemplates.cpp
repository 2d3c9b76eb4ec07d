#include "app/GameTemplates.h"

#include "app/RestaurantUiView.h"
#include "app/TopUiTemplate.h"
#include "economy/currency/SaleParticlesView.h"
#include "framework/authoring/VideoFingerView.h"
#include "framework/citymap/CityMap.h"
#include "framework/rateus/RateUsView.h"
#include "framework/settings/SettingsMenu.h"
#include "framework/topbar/TopUiView.h"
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
    RegisterTemplate(engine, FullScreenTutorialViewOld::TemplateName, BuildFullScreenTutorialView);
    RegisterTemplate(engine, SettingsViewTemplate, BuildSettingsView);
    RegisterTemplate(engine, MapViewTemplate, BuildMapView);
    RegisterTemplate(engine, TopUiViewOld::TemplateName, BuildTopUiView);
    RegisterTemplate(engine, VideoFingerView::TemplateName, BuildVideoFingerView);
}

} // namespace brindle
