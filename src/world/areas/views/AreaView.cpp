/*
 * Runs the sign that opens a locked area and builds the objects it is made of. A tap on the sign's
 * box or on its button ends in Unlock, which clears Locked on the area. Changes to Locked and to
 * the unlock mark come back through the listeners added in Setup, and each leads to Refresh, which
 * decides whether the sign shows.
 */
#include "world/areas/views/AreaView.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Picking.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ViewButton.h"
#include "framework/camera/KeepInView.h"
#include "framework/camera/MainCameraView.h"
#include "framework/kit/Kit.h"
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
    // The listeners report later changes, so the state the area already has is applied once by
    // hand.
    Refresh();
}

// Shows the sign while the area is locked and marked as next to open. A locked area that is not
// yet its turn keeps it hidden, as does a view whose area is gone.
void AreaUnlockView::Refresh()
{
    GameEntity* area = _parentEntity.Get();
    if (SceneObject* button = UnlockButton.Get())
        button->SetActive(area && area->isLocked() && area->isUnlockPossible());
}

void AreaUnlockView::OnPointerClick(const PointerEvent&)
{
    Unlock();
}

// Checks the conditions again because both kinds of tap lead here: a second tap finds Locked
// already cleared and does nothing.
void AreaUnlockView::Unlock()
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
    // The listeners are taken off only while the entity is still enabled; the base class is told
    // in either case, and last.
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

    // The button a unit up, facing the camera and as large as the interface's buttons.
    SceneObject& canvasObject = button.CreateChild("Canvas");
    canvasObject.SetPosition({0.0f, 0.0f, -1.0f});
    canvasObject.Add<RectTransform>().SetSizeDelta({kit::Size::ButtonWidth, kit::Size::ButtonHeight});
    auto& canvas = canvasObject.Add<Canvas>(CanvasSpace::World);
    canvas.FacesCamera = true;
    canvas.KeepsScreenSize = true;
    SceneObject& slot = canvasObject.CreateChild("Slot");
    slot.Add<RectTransform>().FillParent();
    // A sign at the floor's edge would lose half its button past the screen's.
    auto& keep = canvasObject.Add<KeepOnScreenView>();
    keep.Canvas = canvas;
    keep.Panel = slot.Require<RectTransform>();
    BeveledViewButton& open = kit::Button(slot, "Open area", kit::Tone::Go);
    open.Object().Require<RectTransform>().FillParent();
    // The listener holds a weak handle, so a click that arrives after the view is destroyed finds
    // nothing and is ignored.
    Weak<AreaUnlockView> handle(&view);
    open.AddClickListener([handle] {
        if (AreaUnlockView* live = handle.Get())
            live->Unlock();
    });
}

} // namespace brindle
