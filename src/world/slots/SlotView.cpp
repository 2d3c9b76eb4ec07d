/*
 * Keeps a slot's object where its entity is and gives the entity the object that dishes are
 * parented to. BuildSlotView has to set ItemParent before Link runs, as Link passes it on to the
 * entity.
 */
#include "world/slots/SlotView.h"

#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/views/ItemParentBehaviour.h"

namespace brindle
{

void SlotView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.ReplaceItemParent(ItemParent);
    entity.AddGridPositionListener(Weak<IGridPositionListener>(this));
    entity.AddPositionListener(Weak<IPositionListener>(this));
    // Position wins over GridPosition when the entity has both. Applying it here places a slot
    // whose components were set before the listeners were added.
    if (entity.hasPosition())
        OnPosition(entity, entity.position().Value);
    else if (entity.hasGridPosition())
        OnGridPosition(entity, entity.gridPosition().Value);
}

void SlotView::OnGridPosition(GameEntity&, const Vector2Int& value)
{
    Object().SetPosition({float(value.x), float(value.y), 0.0f});
}

void SlotView::OnPosition(GameEntity&, const Vector2& value)
{
    Object().SetPosition({value.x, value.y, 0.0f});
}

void BuildSlotView(SceneObject& root)
{
    auto& view = root.Add<SlotView>();
    // A dish put down at a seat rests on the table top.
    SceneObject& parent = root.CreateChild("ItemParent");
    parent.SetLocalPosition({0.0f, 0.0f, -0.8f});
    parent.Add<ItemParentBehaviour>();
    view.ItemParent = parent;
}

} // namespace brindle
