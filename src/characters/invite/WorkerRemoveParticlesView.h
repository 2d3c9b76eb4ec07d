#pragma once

#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

namespace brindle
{

class Engine;
class ParticleSystem;

// A puff wherever a worker leaves the restaurant: one per restaurant, listening for any entity's end.
class WorkerRemoveParticlesView final : public GameEntityView, public IGameAnyDestroyedListener
{
public:
    ParticleSystem* WorkerParticles = nullptr;

    void OnAnyDestroyed(GameEntity& entity) override;

private:
    void Setup() override;
};

// The character feature's templates that are not screens: the worker puff.
void RegisterCharacterFeatureTemplates(Engine& engine);

} // namespace brindle
