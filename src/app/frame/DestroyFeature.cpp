/*
 * Turns the Destroyed flag into actual destruction, with one reactive system per context built on
 * a shared template. The trigger collects entities as the flag is added, the filter checks that it
 * is still set, and the execute step destroys them one by one. Teardown ignores the flag and
 * empties the whole context.
 */
#include "app/frame/DestroyFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"

namespace brindle
{
namespace
{

// Destroys what its context flagged Destroyed, and every entity of the context at teardown.
template <class E>
class DestroySystem : public ecs::ReactiveSystem<E>, public ecs::ITearDownSystem
{
public:
    // The trigger is passed in because each context has its own generated matcher, which the
    // template cannot name from E alone.
    DestroySystem(ecs::Context<E>& context, ecs::Trigger trigger)
        : ecs::ReactiveSystem<E>(context, std::move(trigger)), _context(context)
    {}

    void TearDown() override { _context.DestroyAllEntities(); }

private:
    // An entity whose flag was taken back before this pass is left alive.
    bool Filter(const E& e) const override { return e.isDestroyed(); }
    void Execute(E& e) override { e.Destroy(); }

    ecs::Context<E>& _context;
};

class GameDestroySystem final : public DestroySystem<GameEntity>
{
public:
    explicit GameDestroySystem(Contexts& contexts) : DestroySystem(contexts.game, GameMatcher::Destroyed().Added()) {}
};

class UiDestroySystem final : public DestroySystem<UiEntity>
{
public:
    explicit UiDestroySystem(Contexts& contexts) : DestroySystem(contexts.ui, UiMatcher::Destroyed().Added()) {}
};

class AudioDestroySystem final : public DestroySystem<AudioEntity>
{
public:
    explicit AudioDestroySystem(Contexts& contexts) : DestroySystem(contexts.audio, AudioMatcher::Destroyed().Added())
    {}
};

class AppDestroySystem final : public DestroySystem<AppEntity>
{
public:
    explicit AppDestroySystem(Contexts& contexts) : DestroySystem(contexts.app, AppMatcher::Destroyed().Added()) {}
};

} // namespace

DestroyFeature::DestroyFeature(Contexts& contexts) : Feature("DestroyFeature")
{
    Add<GameDestroySystem>(contexts);
    Add<UiDestroySystem>(contexts);
    Add<AudioDestroySystem>(contexts);
    Add<AppDestroySystem>(contexts);
}

} // namespace brindle
