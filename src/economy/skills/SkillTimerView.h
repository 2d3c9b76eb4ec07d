#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "generated/GameListeners.h"

namespace brindle
{

class Text;

// The time of something that runs for a while: how long it lasts while it is idle, and the time left while it runs.
class SkillTimerView final : public Behaviour,
                             public IApplyListener,
                             public IApplyRemovedListener,
                             public IRemainingSecondsListener,
                             public IDurationListener
{
public:
    Weak<Text> Label;

    void Setup(GameEntity& entity);
    void Cleanup();
    void OnApply(GameEntity&) override { Refresh(); }
    void OnApplyRemoved(GameEntity&) override { Refresh(); }
    void OnRemainingSeconds(GameEntity&, std::int64_t) override { Refresh(); }
    void OnDuration(GameEntity&, double) override { Refresh(); }

protected:
    void OnDestroyed() override { Cleanup(); }

private:
    void Refresh();

    ecs::Retained<GameEntity> _entity;
};

} // namespace brindle
