#pragma once

#include "ecs/Group.h"
#include "ecs/Retained.h"
#include "engine/scene/Behaviour.h"
#include "generated/GameListeners.h"

#include <memory>

namespace brindle
{

class Contexts;

// A badge that shows while its entity has Notification and nothing covers the restaurant: it hides while any Game or
// Ui entity is Open, so that a panel or popup never has a red dot peeking past it. It lives on the badge's object.
class ShowWhenNotificationView final : public Behaviour,
                                       public INotificationListener,
                                       public INotificationRemovedListener,
                                       public ecs::IGroupObserver
{
public:
    ~ShowWhenNotificationView() override;

    void Init(GameEntity& entity, Contexts& contexts);
    void Dispose();
    void Update();

    void OnNotification(GameEntity&) override { Update(); }
    void OnNotificationRemoved(GameEntity&) override { Update(); }
    void OnEntityAdded(ecs::GroupBase&, ecs::Entity&, int, ecs::IComponent*) override { Update(); }
    void OnEntityRemoved(ecs::GroupBase&, ecs::Entity&, int, ecs::IComponent*) override { Update(); }
    void OnEntityReplaced(ecs::GroupBase&, ecs::Entity&, int, ecs::IComponent*, ecs::IComponent*) override {}

protected:
    void OnDestroyed() override { Dispose(); }

private:
    // One of the two groups of open entities, held only while its context lives.
    struct Watched
    {
        ecs::GroupBase* Group = nullptr;
        std::weak_ptr<int> Life;

        bool Live() const { return Group && !Life.expired(); }
        bool Open() const { return Live() && !Group->Empty(); }
    };

    void Observe(Watched& watched, ecs::GroupBase& group);
    void Forget(Watched& watched);

    ecs::Retained<GameEntity> _entity;
    Watched _gameOpen;
    Watched _uiOpen;
};

} // namespace brindle
