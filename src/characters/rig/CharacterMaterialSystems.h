#pragma once

#include "characters/rig/MaterialPool.h"
#include "ecs/ReactiveSystem.h"
#include "generated/GameContext.h"
#include "generated/GameEntity.h"

#include <memory>

namespace brindle
{

class Contexts;

// Gives a character its own copy of the characters' material on its first colour and writes its skin, hair and
// clothing colours into it; then replaces CharacterMaterial, so that every bone takes the material again.
class UpdateCharacterMaterialSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The template material is the one the models are painted with; its colours are what a character lacks.
    UpdateCharacterMaterialSystem(Contexts& contexts, std::shared_ptr<Material> characterMaterial);

    const std::shared_ptr<MaterialPool>& CharacterMaterialPool() const { return _pool; }

private:
    bool Filter(const GameEntity& e) const override;
    void Execute(GameEntity& e) override;

    std::shared_ptr<MaterialPool> _pool;
};

// Hands a destroyed character's material back to the pool, with the template's colours restored. Run it once in the
// character feature and once more just before the frame's destruction, for characters flagged after it ran.
class ReturnCharacterMaterialSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    ReturnCharacterMaterialSystem(Contexts& contexts, std::shared_ptr<MaterialPool> pool);

private:
    bool Filter(const GameEntity& e) const override { return e.hasCharacterMaterial() && e.isDestroyed(); }
    void Execute(GameEntity& e) override;

    std::shared_ptr<MaterialPool> _pool;
};

// Keeps the equipment screen's preview dressed like the player's character and sharing its material.
class SyncPreviewWithPlayerCharacterSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SyncPreviewWithPlayerCharacterSystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& e) const override { return e.isPlayerCharacter(); }
    void Execute(GameEntity& e) override;

    GameContext& _game;
};

} // namespace brindle
