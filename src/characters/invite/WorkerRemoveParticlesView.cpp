/*
 * Registers a template holding one particle burst and the view that replays it at the spot of a
 * destroyed worker. The view subscribes in Setup, then each destroyed worker moves the same
 * particle system and plays it again.
 */
#include "characters/invite/WorkerRemoveParticlesView.h"

#include "characters/invite/CharacterInviteFeature.h"
#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewProxy.h"

namespace brindle
{

void WorkerRemoveParticlesView::Setup()
{
    Binding().GameListeners(LinkedContexts()).AddGameAnyDestroyedListener(Weak<IGameAnyDestroyedListener>(this));
}

void WorkerRemoveParticlesView::OnAnyDestroyed(GameEntity& entity)
{
    // The listener hears of every destroyed entity, so others are dropped here.
    if (!entity.isWorker() || !WorkerParticles)
        return;
    // The exact position wins over the grid cell, whose whole numbers are used unscaled: cell (3,
    // 5) gives (3.0, 5.0). With neither, the puff plays at the origin.
    Vector2 at{0.0f};
    if (entity.hasPosition())
        at = entity.position().Value;
    else if (entity.hasGridPosition())
        at = Vector2{float(entity.gridPosition().Value.x), float(entity.gridPosition().Value.y)};
    WorkerParticles->Object().SetPosition({at.x, at.y, 0.0f});
    WorkerParticles->Play();
}

void RegisterCharacterFeatureTemplates(Engine& engine)
{
    // Makes repeated calls harmless: the first registration stays.
    if (engine.Templates().Contains(WorkerRemoveParticlesTemplate))
        return;
    engine.Templates().Register(WorkerRemoveParticlesTemplate, [](SceneObject& root) {
        root.Add<GameEntityViewProxy>();
        auto& puff = root.CreateChild("Puff").Add<ParticleSystem>();
        puff.PlayOnEnable = false;
        puff.Loop = false;
        puff.Duration = 0.4f;
        // With no continuous rate, the 18 particles at time zero are the whole puff.
        puff.Rate = 0.0f;
        puff.Bursts = {{0.0f, 18}};
        puff.Lifetime = {0.35f, 0.6f};
        puff.Speed = {1.2f, 2.4f};
        puff.StartSize = {0.12f, 0.22f};
        puff.StartColor = Color::Hex(0xFFF8EC);
        puff.Shape = EmitterShape::Sphere;
        root.Add<WorkerRemoveParticlesView>().WorkerParticles = &puff;
    });
}

} // namespace brindle
