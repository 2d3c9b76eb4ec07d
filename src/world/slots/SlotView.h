#pragma once

#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

namespace brindle
{

class SceneObject;

// A place where a customer sits or a dish is handed over. It shows nothing itself: it stands on the slot's tile and
// lends the slot its ItemParent, where dishes handed over there are put down.
class SlotView final : public EntityViewOld, public IGridPositionListener, public IPositionListener
{
public:
    Weak<SceneObject> ItemParent;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnGridPosition(GameEntity& entity, const Vector2Int& value) override;
    void OnPosition(GameEntity& entity, const Vector2& value) override;
};

void BuildSlotView(SceneObject& root);

} // namespace brindle
