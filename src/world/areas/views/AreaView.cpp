#include "world/areas/views/AreaView.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Picking.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/MainCameraView.h"
#include "generated/Contexts.h"
#include "model/views/ModelLibrary.h"

namespace brindle
{

void AreaUnlockView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddUnlockPossibleListener(Weak<IUnlockPossibleListener>(this));
    entity.AddLockedListener(Weak<ILockedListener>(this));
    entity.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    if (entity.hasAreaLockPosition())
    {
        const Vector2 at = entity.areaLockPosition().Value;
        Object().SetPosition({at.x, at.y, 0.0f});
    }
    Refresh();
}

void AreaUnlockView::Refresh()
{
    GameEntity* area = _parentEntity.Get();
    if (SceneObject* button = UnlockButton.Get())
        button->SetActive(area && area->isLocked() && area->isUnlockPossible());
}

void AreaUnlockView::OnPointerClick(const PointerEvent&)
{
    GameEntity* area = _parentEntity.Get();
    if (!area || !area->isLocked() || !area->isUnlockPossible())
        return;
    area->isLocked(false);
    if (SceneObject* button = UnlockButton.Get())
        button->SetActive(false);
}

void AreaUnlockView::OnDestroyed(GameEntity& entity)
{
    if (entity.IsEnabled())
    {
        entity.RemoveUnlockPossibleListener(*this);
        entity.RemoveLockedListener(*this);
        entity.RemoveLockedRemovedListener(*this);
    }
    EntityChildView::OnDestroyed(entity);
}

void BuildAreaView(Engine& engine, SceneObject& root)
{
    root.Add<AreaView>();
    SceneObject& unlock = root.CreateChild("Unlock");
    SceneObject& button = unlock.CreateChild("UnlockButton");
    // The sign leans back to face the camera.
    button.SetLocalRotation(Euler(Vector3{MainCameraView::Tilt, 0.0f, 0.0f}));
    ModelLibrary::Of(engine).Place(button, "scenery/Sign");
    auto& pickable = button.Add<Pickable>();
    pickable.Box = Bounds{{0.0f, 0.0f, -1.1f}, {1.4f, 0.4f, 1.1f}};
    auto& view = unlock.Add<AreaUnlockView>();
    // A tap on the sign's box reaches the view above it.
    view.UnlockButton = button;
}

} // namespace brindle
