#include "economy/level/LevelFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"

namespace brindle
{

namespace
{

// Keeps, once, the level that a revertable upgradable had before its first purchase, so that it can be put back.
class ActualLevelUpgradeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ActualLevelUpgradeSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Bought().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isBought() && e.isUpgradable() && e.isRevertable() && e.hasLevel() && !e.hasRevertableLevel();
    }

    void Execute(GameEntity& e) override { e.AddRevertableLevel(e.level().Value); }
};

// A bought upgradable goes up a level.
class UpgradeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit UpgradeSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.isUpgradable() && e.isBought() && e.hasLevel(); }
    void Execute(GameEntity& e) override { e.ReplaceLevel(e.level().Value + 1); }
};

// Clamps a level to its ceiling and keeps Max in step with it.
class MaxLevelSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit MaxLevelSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Level().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasLevel() && e.hasMaxLevel(); }

    void Execute(GameEntity& e) override
    {
        const int ceiling = e.maxLevel().Value;
        if (e.level().Value > ceiling)
            e.ReplaceLevel(ceiling);
        e.isMax(e.level().Value == ceiling);
    }
};

} // namespace

LevelFeature::LevelFeature(Contexts& contexts) : ecs::Feature("LevelFeature")
{
    Barrier& before = *contexts.app.beforeGameBarrier().Value;
    before.Add<ActualLevelUpgradeSystem>(contexts);
    before.Add<UpgradeSystem>(contexts);
    before.Add<MaxLevelSystem>(contexts);
}

} // namespace brindle
