#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "generated/GameListeners.h"

#include <functional>

namespace brindle
{

class GameEntity;
class SceneObject;

// What an open button watches of its feature's entity: Locked, which hides the button, and Notification, which shows
// its badge. It calls back on each change and lets go of the entity when watching another, on Release and when it
// is destroyed. A button keeps one as a member.
class FeatureWatcher final : public Trackable,
                             public ILockedListener,
                             public ILockedRemovedListener,
                             public INotificationListener,
                             public INotificationRemovedListener
{
public:
    FeatureWatcher() = default;
    ~FeatureWatcher();

    // Watches `feature` (nothing when null) and calls `changed` on each change of its two flags.
    void Watch(GameEntity* feature, std::function<void()> changed);
    void Release();

    // The watched entity while it lives, else null.
    GameEntity* Feature() const;
    // The feature lives and is not Locked.
    bool IsOpen() const;
    // The feature lives and has Notification.
    bool HasNews() const;
    // Shows `button` while the feature is open and `badge` while it has news; either may be null.
    void Show(SceneObject* button, SceneObject* badge) const;

    void OnLocked(GameEntity&) override { Changed(); }
    void OnLockedRemoved(GameEntity&) override { Changed(); }
    void OnNotification(GameEntity&) override { Changed(); }
    void OnNotificationRemoved(GameEntity&) override { Changed(); }

private:
    void Changed() const;

    ecs::Retained<GameEntity> _feature;
    std::function<void()> _changed;
};

} // namespace brindle
