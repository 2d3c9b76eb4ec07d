/*
 * Holds a view's running animation and the entities that carry its listeners, and ends them
 * together on Release. Afterwards the binding can be used again, since listener entities are made
 * on demand.
 */
#include "framework/views/ViewBinding.h"

#include "generated/Contexts.h"

namespace brindle
{
namespace
{

template <class E>
void DestroyHolder(ecs::Retained<E>& holder)
{
    // Read before the reset empties the holder. An entity already destroyed elsewhere is not
    // enabled and is left alone.
    E* entity = holder.Get();
    holder.Reset();
    if (entity && entity->IsEnabled())
        entity->Destroy();
}

} // namespace

Tween& ViewBinding::Play(Tween animation)
{
    _animation.Kill();
    _animation = std::move(animation);
    return _animation;
}

void ViewBinding::Stop()
{
    _animation.Kill();
    _animation = Tween();
}

GameEntity& ViewBinding::GameListeners(Contexts& contexts)
{
    // A listener entity destroyed from outside is replaced by an empty one, on which listeners
    // must be registered anew.
    if (!_gameListeners || !_gameListeners->IsEnabled())
        _gameListeners = ecs::Retained<GameEntity>(contexts.game.CreateEntity());
    return *_gameListeners;
}

UiEntity& ViewBinding::UiListeners(Contexts& contexts)
{
    if (!_uiListeners || !_uiListeners->IsEnabled())
        _uiListeners = ecs::Retained<UiEntity>(contexts.ui.CreateEntity());
    return *_uiListeners;
}

void ViewBinding::Release()
{
    Stop();
    DestroyHolder(_gameListeners);
    DestroyHolder(_uiListeners);
}

} // namespace brindle
