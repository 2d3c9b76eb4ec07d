/*
 * Ties the object's visibility to the entity's Open flag: Link registers for changes and applies
 * the present state, while the Close button merely clears the flag, so that the hiding itself
 * comes through OnOpenRemoved.
 */
#include "framework/kit/OpenPanelViewOld.h"

#include "engine/scene/SceneObject.h"
#include "framework/buttons/SimpleButton.h"
#include "generated/GameEntity.h"

namespace brindle
{

void OpenPanelViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    entity.AddGameOpenRemovedListener(Weak<IGameOpenRemovedListener>(this));
    if (Close)
        Close->AddClickListener([this] {
            // A click can come while no entity is bound, so Entity() is asked for only after this
            // check.
            if (IsBound())
                Entity().isOpen(false);
        });
    Object().SetActive(entity.isOpen());
}

void OpenPanelViewOld::OnOpen(GameEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void OpenPanelViewOld::OnOpenRemoved(GameEntity&)
{
    Object().SetActive(false);
}

} // namespace brindle
