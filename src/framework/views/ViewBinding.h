#pragma once

#include "ecs/Retained.h"
#include "engine/tween/Tween.h"

namespace brindle
{

class Contexts;
class GameEntity;
class UiEntity;

// What a view holds for as long as it is bound to one entity: its one running animation, and the entities made to
// carry its listeners for changes of any entity. Release lets go of all of it, so that nothing the view started
// outlives the binding: a pooled view's animation does not run on into its next entity, and a listener for any entity
// is not told about a world the view no longer shows.
class ViewBinding
{
public:
    ViewBinding() = default;
    ViewBinding(const ViewBinding&) = delete;
    ViewBinding& operator=(const ViewBinding&) = delete;
    ~ViewBinding() { Release(); }

    // Stops the running animation where it is, without completing it, and keeps this one as the running one.
    Tween& Play(Tween animation);
    void Stop();
    const Tween& Animation() const { return _animation; }

    // An entity of the context, made on first use, on which the view registers its listeners for changes of any
    // entity. It is destroyed at once when the binding is released.
    GameEntity& GameListeners(Contexts& contexts);
    UiEntity& UiListeners(Contexts& contexts);

    void Release();

private:
    Tween _animation;
    ecs::Retained<GameEntity> _gameListeners;
    ecs::Retained<UiEntity> _uiListeners;
};

} // namespace brindle
