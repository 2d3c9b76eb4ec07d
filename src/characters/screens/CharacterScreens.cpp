/*
 * Binds the template names of the character screens to the functions that build them, and adds the
 * character buttons to a parent object. Nothing is built at registration: the engine is handed a
 * name and a builder for each screen.
 */
#include "characters/screens/CharacterScreens.h"

#include "characters/CharacterFeature.h"
#include "characters/savegame/CharacterSavegameFeature.h"
#include "characters/screens/ChestViews.h"
#include "characters/screens/CustomizationScreen.h"
#include "characters/screens/EquipmentScreen.h"
#include "characters/screens/InviteScreens.h"
#include "characters/screens/UpgradeScreen.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "framework/views/EntityViews.h"

namespace brindle
{

void RegisterCharacterScreenTemplates(Engine& engine)
{
    RegisterTemplate(engine, EquipmentOpenChestView::TemplateName, BuildEquipmentOpenChestView);
    RegisterTemplate(engine, EquipmentInventoryView, BuildCharacterEquipmentInventoryUiView);
    RegisterTemplate(engine, EquipmentInventoryGridItemView, BuildEquipmentInventoryGridItemUiView);
    RegisterTemplate(engine, EquipmentItemDetailsView, BuildEquipmentItemDetailsUiView);
    RegisterTemplate(engine, EquipmentItemUpgradeView, BuildEquipmentItemUpgradeUiView);
    RegisterTemplate(engine, EquipmentSalvageGridItemView, BuildEquipmentSalvageGridItemUiView);
    RegisterTemplate(engine, CharacterCustomizationView, BuildCharacterCustomizationUiView);
    RegisterTemplate(engine, CharacterMigrationPopupView, BuildCharacterMigrationPopupUiView);
    // The invite screens register their own templates, so a new invite template belongs in that
    // function and not in this list.
    RegisterInviteScreenTemplates(engine);
}

void BuildCharacterButtons(SceneObject& parent)
{
    // Each call adds its own part under the same parent, so the order of the calls is the order of
    // the children.
    BuildCharacterEquipmentOpenButton(parent);
    BuildEquipmentChestBubble(parent);
    BuildCharacterInviteBubble(parent);
}

} // namespace brindle
