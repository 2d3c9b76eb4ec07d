/*
 * Copies the running Timer of flagged entities into RemainingSeconds as whole seconds, and takes
 * that component off once the Timer is gone. The removal reacts to the Timer's own removal, while
 * the copy polls on every run, because the countdown lowers Timer in place and raises no change
 * event to react to.
 */
#include "framework/timers/RemainingSecondsFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"

#include <cstdint>

namespace brindle
{
namespace
{

// A replaced Timer fires its removal too; only a countdown that has really ended loses its seconds.
class RemoveRemainingSecondsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveRemainingSecondsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed())
    {}

private:
    // The second test passes over entities whose Timer was not shown as seconds and which have no
    // component to remove.
    bool Filter(const GameEntity& e) const override { return !e.hasTimer() && e.hasRemainingSeconds(); }
    void Execute(GameEntity& e) override { e.RemoveRemainingSeconds(); }
};

class RemainingSecondsSystem final : public ecs::IExecuteSystem
{
public:
    explicit RemainingSecondsSystem(Contexts& contexts)
        : _timed(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Timer(), GameMatcher::ShowRemainingSeconds())))
    {}

    void Execute() override
    {
        for (GameEntity* e : _timed.GetEntities(_buffer))
        {
            // Truncated toward zero: a countdown under a second shows 0.
            const auto seconds = std::int64_t(e->timer().Value);
            // A Timer going from 3.9 to 3.2 gives 3 both times and writes nothing; at 2.9 the 3 is
            // replaced by 2.
            if (!e->hasRemainingSeconds())
                e->AddRemainingSeconds(seconds);
            else if (e->remainingSeconds().Value != seconds)
                e->ReplaceRemainingSeconds(seconds);
        }
    }

private:
    ecs::Group<GameEntity>& _timed;
    std::vector<GameEntity*> _buffer;
};

} // namespace

RemainingSecondsFeature::RemainingSecondsFeature(Contexts& contexts) : Feature("RemainingSecondsFeature")
{
    Add<RemoveRemainingSecondsSystem>(contexts);
    Add<RemainingSecondsSystem>(contexts);
}

} // namespace brindle
