/*
 * Fills the engine's template registry with the builders of the game's views, each stored under a
 * view's TemplateName constant. RegisterScreenTemplates passes the pairs one by one to a local
 * helper, which leaves a name that is already taken alone.
 */
#include "app/ScreenTemplates.h"

#include "app/RestaurantScreen.h"

#include "economy/idle/IdleCashPopup.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/skills/ActiveSkillsViews.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "framework/rateus/RateUsView.h"

#include <string>

namespace brindle
{
namespace
{

// The first builder under a name wins, so one registered earlier stays in place and running
// RegisterScreenTemplates a second time adds nothing. The name is copied into a std::string only
// when it is new.
void Register(TemplateRegistry& templates, std::string_view name, TemplateFunction build)
{
    if (!templates.Contains(name))
        templates.Register(std::string(name), std::move(build));
}

} // namespace

void RegisterScreenTemplates(Engine& engine)
{
    TemplateRegistry& templates = engine.Templates();
    Register(templates, RateUsView::TemplateName, BuildRateUsView);
    Register(templates, RestaurantUiPanelView::TemplateName, BuildRestaurantUiView);
    Register(templates, IdleCashPopup::TemplateName, BuildIdleCashPopup);
    Register(templates, RestaurantUpgradesView::TemplateName, BuildRestaurantUpgradesView);
    Register(templates, RestaurantBuyOverlayView::TemplateName, BuildRestaurantBuyOverlayView);
    Register(templates, RestaurantBuyUiView::TemplateName, BuildRestaurantBuyUiView);
    Register(templates, RestaurantOpenUiView::TemplateName, BuildRestaurantOpenUiView);
    Register(templates, ActiveSkillsPopupView::TemplateName, BuildActiveSkillsView);
    Register(templates, ItemSkillEntry::TemplateName, BuildItemSkillView);
    Register(templates, SkillSelectorView::TemplateName, BuildSkillSelectorView);
}

} // namespace brindle
