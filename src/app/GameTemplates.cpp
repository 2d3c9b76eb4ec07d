/*
 * Pairs load names with builder functions, so that a view can be asked for by name without its
 * caller knowing how it is put together. No view is built during registration: each line passes
 * the builder itself, not its result. The single views are listed one by one, and the city, shop
 * and gift folders are then handed the engine to add their own.
 */
#include "app/GameTemplates.h"

#include "app/RestaurantScreen.h"
#include "app/TopUiTemplate.h"
#include "economy/currency/SaleParticlesView.h"
#include "economy/idle/IdleCashPopup.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/skills/ActiveSkillsViews.h"
#include "economy/stats/StatTypeDebugView.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "framework/authoring/VideoFingerView.h"
#include "framework/citymap/CityMap.h"
#include "framework/rateus/RateUsView.h"
#include "framework/settings/SettingsMenu.h"
#include "framework/topbar/TopUiView.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViews.h"
#include "liveops/city/CityViews.h"
#include "liveops/gift/RewardedGiftViews.h"
#include "liveops/shop/ShopViews.h"

namespace brindle
{

void RegisterGameTemplates(Engine& engine)
{
    // The load name is the constant's text, not the class name: this one is "RestaurantUiView",
    // without the "Old" of its class. Changing the text changes the name the view is registered
    // under.
    RegisterTemplate(engine, RestaurantUiViewOld::TemplateName, BuildRestaurantUiView);
    RegisterTemplate(engine, IdleCashPopup::TemplateName, BuildIdleCashPopup);
    RegisterTemplate(engine, RestaurantUpgradesView::TemplateName, BuildRestaurantUpgradesView);
    RegisterTemplate(engine, RestaurantBuyOverlayView::TemplateName, BuildRestaurantBuyOverlayView);
    RegisterTemplate(engine, UnlockParticlesView::TemplateName, BuildUnlockParticlesView);
    RegisterTemplate(engine, StatTypeDebugView::TemplateName, BuildStatTypeDebugView);
    RegisterTemplate(engine, RestaurantBuyUiView::TemplateName, BuildRestaurantBuyUiView);
    RegisterTemplate(engine, RestaurantOpenUiView::TemplateName, BuildRestaurantOpenUiView);
    RegisterTemplate(engine, ActiveSkillsPopupView::TemplateName, BuildActiveSkillsView);
    RegisterTemplate(engine, ItemSkillEntry::TemplateName, BuildItemSkillView);
    RegisterTemplate(engine, SkillSelectorView::TemplateName, BuildSkillSelectorView);
    RegisterTemplate(engine, SaleParticlesView::TemplateName, BuildSaleParticlesView);
    RegisterTemplate(engine, RateUsView::TemplateName, BuildRateUsView);
    RegisterTemplate(engine, SpotLightViewOld::TemplateName, BuildSpotLightView);
    RegisterTemplate(engine, FullScreenTutorialViewOld::TemplateName, BuildFullScreenTutorialView);
    // The settings and the map take their names from free constants instead of a view class's
    // TemplateName.
    RegisterTemplate(engine, SettingsViewTemplate, BuildSettingsView);
    RegisterTemplate(engine, MapViewTemplate, BuildMapView);
    RegisterTemplate(engine, TopUiViewOld::TemplateName, BuildTopUiView);
    RegisterTemplate(engine, VideoFingerView::TemplateName, BuildVideoFingerView);
    // These three calls take only the engine; the names and builders are chosen inside them.
    CityViews::RegisterTemplates(engine);
    RegisterShopTemplates(engine);
    RegisterRewardedGiftTemplates(engine);
}

} // namespace brindle
