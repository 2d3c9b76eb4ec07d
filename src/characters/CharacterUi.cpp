#include "characters/CharacterUi.h"

#include "model/UniqueIndices.h"

namespace brindle
{

UiEntity& CharacterUi::GetOrCreateUniqueView(UiContext& ui, const std::string& templateId)
{
    if (UiEntity* view = UiContextExtensions::GetUniqueView(ui, templateId))
        return *view;
    UiEntity& view = ui.CreateEntity();
    view.isUniqueView(true);
    view.AddViewTemplateId(templateId);
    return view;
}

} // namespace brindle
