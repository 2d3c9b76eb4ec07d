/*
 * Every angle the screen reports goes onto the preview at once and restarts one sequence that
 * waits, then turns it back. While that turn runs, its updates write the angle straight into the
 * screen's component. Setup keeps the screen entity retained, because Cleanup must take the
 * listener off the same entity.
 */
#include "characters/rig/CharacterPreviewRotationView.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "generated/Contexts.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"

namespace brindle
{

SceneObject& CharacterPreviewRotationView::Turned() const
{
    SceneObject* rig = Rig.Get();
    return rig ? *rig : Object();
}

void CharacterPreviewRotationView::Setup()
{
    Contexts& contexts = LinkedContexts();
    // Without an equipment config, DefaultAngle keeps the value it already has.
    if (contexts.game.hasEquipmentConfig())
        DefaultAngle = contexts.game.equipmentConfig().Value->DefaultCharacterPreviewAngle();
    if (UiEntity* screen = UiContextExtensions::GetUniqueView(contexts.ui, ScreenTemplate))
    {
        _screen = ecs::Retained<UiEntity>(*screen);
        screen->AddCharacterPreviewRotationListener(Weak<ICharacterPreviewRotationListener>(this));
    }
}

void CharacterPreviewRotationView::Cleanup()
{
    _return.Kill();
    // A screen entity that is already disabled is not touched.
    if (UiEntity* screen = _screen.Get(); screen && screen->IsEnabled())
        screen->RemoveCharacterPreviewRotationListener(*this);
    _screen.Reset();
    GameEntityView::Cleanup();
}

void CharacterPreviewRotationView::OnCharacterPreviewRotation(UiEntity& screen, float value)
{
    SceneObject& rig = Turned();
    rig.SetRotation(Euler(Vector3{0.0f, 0.0f, value}));
    // Ends the last wait or a turn still running, so the two seconds count from this drag and no
    // tween works against it.
    _return.Kill();
    auto& tweens = Engine().Tweens();
    // The tween's callback runs after this call has returned, so it captures handles rather than
    // references and checks both on every update.
    ecs::Retained<UiEntity> held(screen);
    Weak<SceneObject> turned = &rig;
    _return = tweens.Sequence();
    _return.AppendInterval(2.0f).Append(
        tweens.Rotate(rig, Vector3{0.0f, 0.0f, DefaultAngle}, 0.4f).OnUpdate([held, turned] {
            // The screen's angle follows the turn without telling anyone, so a drag starts from here.
            UiEntity* s = held.Get();
            SceneObject* r = turned.Get();
            if (s && s->IsEnabled() && s->hasCharacterPreviewRotation() && r)
                s->characterPreviewRotation().Value = EulerAngles(r->Rotation()).z;
        }));
    _return.SetOwner(*this);
}

} // namespace brindle
