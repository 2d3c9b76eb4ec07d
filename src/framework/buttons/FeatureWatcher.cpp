/*
 * Funnels four listeners on one feature entity into a single callback. At most one entity is
 * watched at a time, because Watch starts with Release. The queries go through Feature, which
 * gives null for a missing or disabled entity, so with nothing watched IsOpen and HasNews are
 * false and Show hides both objects.
 */
#include "framework/buttons/FeatureWatcher.h"

#include "engine/scene/SceneObject.h"
#include "generated/GameEntity.h"

namespace brindle
{

FeatureWatcher::~FeatureWatcher()
{
    Release();
}

void FeatureWatcher::Watch(GameEntity* feature, std::function<void()> changed)
{
    Release();
    // Stored after Release, which clears the callback along with the old entity.
    _changed = std::move(changed);
    if (!feature)
        return;
    _feature = ecs::Retained<GameEntity>(*feature);
    feature->AddLockedListener(Weak<ILockedListener>(this));
    feature->AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    feature->AddNotificationListener(Weak<INotificationListener>(this));
    feature->AddNotificationRemovedListener(Weak<INotificationRemovedListener>(this));
}

void FeatureWatcher::Release()
{
    // Listeners are taken off only while the entity is enabled and still has the component in
    // question. The reference and callback are dropped either way, so a second call finds nothing
    // to do.
    if (GameEntity* feature = _feature.Get(); feature && feature->IsEnabled())
    {
        if (feature->hasLockedListener())
            feature->RemoveLockedListener(*this);
        if (feature->hasLockedRemovedListener())
            feature->RemoveLockedRemovedListener(*this);
        if (feature->hasNotificationListener())
            feature->RemoveNotificationListener(*this);
        if (feature->hasNotificationRemovedListener())
            feature->RemoveNotificationRemovedListener(*this);
    }
    _feature.Reset();
    _changed = nullptr;
}

GameEntity* FeatureWatcher::Feature() const
{
    GameEntity* feature = _feature.Get();
    return feature && feature->IsEnabled() ? feature : nullptr;
}

bool FeatureWatcher::IsOpen() const
{
    const GameEntity* feature = Feature();
    return feature && !feature->isLocked();
}

bool FeatureWatcher::HasNews() const
{
    const GameEntity* feature = Feature();
    return feature && feature->isNotification();
}

void FeatureWatcher::Show(SceneObject* button, SceneObject* badge) const
{
    if (button)
        button->SetActive(IsOpen());
    if (badge)
        badge->SetActive(HasNews());
}

void FeatureWatcher::Changed() const
{
    // Calling an empty std::function throws, and the callback is empty after Release.
    if (_changed)
        _changed();
}

} // namespace brindle
