/*
 * Each signal ends in Update, which works out the badge's visibility afresh from current state, so
 * no event's payload or order matters. Init subscribes to the entity and to both Open groups, and
 * Dispose undoes exactly that.
 */
#include "framework/popups/ShowWhenNotificationView.h"

#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"

namespace brindle
{

ShowWhenNotificationView::~ShowWhenNotificationView()
{
    Dispose();
}

void ShowWhenNotificationView::Init(GameEntity& entity, Contexts& contexts)
{
    // Lets Init run again, for the same or another entity, without leaving earlier subscriptions
    // behind.
    Dispose();
    _entity = ecs::Retained<GameEntity>(entity);
    entity.AddNotificationListener(Weak<INotificationListener>(this));
    entity.AddNotificationRemovedListener(Weak<INotificationRemovedListener>(this));
    Observe(_gameOpen, contexts.game.GetGroup(GameMatcher::Open()));
    Observe(_uiOpen, contexts.ui.GetGroup(UiMatcher::Open()));
    Update();
}

void ShowWhenNotificationView::Observe(Watched& watched, ecs::GroupBase& group)
{
    watched.Group = &group;
    // Kept so that Forget can skip RemoveObserver once the context, which the raw Group pointer
    // depends on, has gone.
    watched.Life = group.ContextLife();
    group.AddObserver(*this, ecs::EntityAdded | ecs::EntityRemoved);
}

void ShowWhenNotificationView::Forget(Watched& watched)
{
    if (watched.Live())
        watched.Group->RemoveObserver(*this);
    watched = {};
}

void ShowWhenNotificationView::Update()
{
    const GameEntity* entity = _entity.Get();
    // A lost or disabled entity counts as having no news, so the badge hides.
    const bool news = entity && entity->IsEnabled() && entity->isNotification();
    Object().SetActive(news && !_gameOpen.Open() && !_uiOpen.Open());
}

void ShowWhenNotificationView::Dispose()
{
    if (GameEntity* entity = _entity.Get(); entity && entity->IsEnabled())
    {
        if (entity->hasNotificationListener())
            entity->RemoveNotificationListener(*this);
        if (entity->hasNotificationRemovedListener())
            entity->RemoveNotificationRemovedListener(*this);
    }
    _entity.Reset();
    Forget(_gameOpen);
    Forget(_uiOpen);
}

} // namespace brindle
