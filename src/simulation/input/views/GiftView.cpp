/*
 * Shows a gift box in step with the Gift flag of its target entity. Setup puts the scene objects
 * in the state the flag has at that moment and subscribes to its changes; after that a raised flag
 * wraps the box and starts the wiggle, and a dropped one reveals the content with a pop, a
 * particle burst and a sound. The two sequences are kept as members so that they can be killed
 * before they are replaced and when the view is cleaned up. Scene parts that are not set are
 * skipped.
 */
#include "simulation/input/views/GiftView.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/config/IAudioConfig.h"

namespace brindle
{

// Looked up afresh on each call. The view's own entity stands in when no gift is assigned or when
// the assigned reference yields nothing.
GameEntity& GiftView::Target() const
{
    if (Entity().hasAssignedGift())
        if (GameEntity* target = Entity().assignedGift().Value.Get())
            return *target;
    return Entity();
}

void GiftView::Setup()
{
    GameEntity& target = Target();
    if (target.isGift())
        Wrap();
    else if (SceneObject* visual = GiftVisual.Get())
        visual->SetActive(false);
    target.AddGiftListener(Weak<IGiftListener>(this));
    target.AddGiftRemovedListener(Weak<IGiftRemovedListener>(this));
    UpdateHint();
}

void GiftView::UpdateHint()
{
    GameContext& game = LinkedContexts().game;
    // The hint needs a wrapped target, a known restaurant id of 0 and the normal game mode. The
    // presence of the id is tested before its value is read.
    if (SceneObject* hint = Tutorial.Get())
        hint->SetActive(Target().isGift() && game.hasRestaurantId() && game.restaurantId().Value == 0 &&
                        GameModeContextExtensions::IsGameMode(game, GameMode::Normal));
}

void GiftView::Cleanup()
{
    // The wiggle loops without end, so it has to be stopped here. The listeners are taken off
    // while the target is still enabled; a disabled one is left alone.
    _wiggle.Kill();
    _open.Kill();
    GameEntity& target = Target();
    if (target.IsEnabled())
    {
        target.RemoveGiftListener(*this);
        target.RemoveGiftRemovedListener(*this);
    }
    GameEntityView::Cleanup();
}

void GiftView::Wrap()
{
    SceneObject* visual = GiftVisual.Get();
    if (visual)
        visual->SetActive(true);
    if (SceneObject* content = GiftContent.Get())
        content->SetActive(false);
    // Killed before the early return, so wrapping again replaces a running loop instead of adding
    // a second one to the same object.
    _wiggle.Kill();
    if (!visual)
        return;
    auto& tweens = Engine().Tweens();
    _wiggle = tweens.Sequence();
    // One cycle lasts 2.5: 0.4 out along the axis, 0.7 of rocking, 0.4 back and a rest of 1.0. The
    // first and last turns cover 4 and take 0.07, the ones between cover 8 and take 0.14, so the
    // speed stays even. The cycle ends where it began, at offset 0 and no rotation, so the loop
    // repeats without a jump.
    _wiggle.Append(tweens.MoveLocalAxis(*visual, 2, -0.1f, 0.4f))
        .Append(tweens.RotateLocal(*visual, Vector3{0, 4, 0}, 0.07f))
        .Append(tweens.RotateLocal(*visual, Vector3{0, -4, 0}, 0.14f))
        .Append(tweens.RotateLocal(*visual, Vector3{0, 4, 0}, 0.14f))
        .Append(tweens.RotateLocal(*visual, Vector3{0, -4, 0}, 0.14f))
        .Append(tweens.RotateLocal(*visual, Vector3{0, 4, 0}, 0.14f))
        .Append(tweens.RotateLocal(*visual, Vector3{0, 0, 0}, 0.07f))
        .Append(tweens.MoveLocalAxis(*visual, 2, 0.0f, 0.4f))
        .AppendInterval(1.0f)
        .SetLoops(-1);
    _wiggle.SetOwner(*this);
}

void GiftView::OnGiftRemoved(GameEntity&)
{
    auto& engine = Engine();
    if (SceneObject* content = GiftContent.Get())
    {
        content->SetActive(true);
        // The content grows from nothing to 1.2 and settles at 1.0.
        content->SetLocalScale(Vector3{0.0f});
        _open.Kill();
        auto& tweens = engine.Tweens();
        _open = tweens.Sequence();
        _open.Append(tweens.Scale(*content, 1.2f, 0.2f)).Append(tweens.Scale(*content, 1.0f, 0.2f));
        _open.SetOwner(*this);
    }
    if (ParticleSystem* burst = Burst.Get())
        burst->Play();
    if (SceneObject* visual = GiftVisual.Get())
        visual->SetActive(false);
    if (SceneObject* hint = Tutorial.Get())
        hint->SetActive(false);
    _wiggle.Kill();
    GameContext& game = LinkedContexts().game;
    // Without an audio config, an Audio object or a clip path the box opens silently.
    if (game.hasAudioConfig() && engine.Find<Audio>())
        if (const auto& clip = game.audioConfig().Value->OpenGiftSfx(); !clip.Path.empty())
        {
            AudioEntity& sound = LinkedContexts().audio.CreateEntity();
            sound.AddAudioClip(GameAssets::Of(engine).Clip(engine, clip));
            sound.AddVolume(0.6f);
        }
}

} // namespace brindle

namespace brindle
{

void GiftView::SetGiftContent(SceneObject* content)
{
    GiftContent = content;
}

} // namespace brindle
