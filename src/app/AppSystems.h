#pragma once

#include "ecs/Systems.h"

#include <memory>

namespace brindle
{

class Barrier;
class Contexts;

// The application's feature list: every system of the running game in one fixed order, with the four barriers at
// their places. It keeps the barriers alive itself, since quitting destroys the App entities that hold them while
// the teardown pass is still walking this list.
class AppSystems final : public ecs::Feature
{
public:
    explicit AppSystems(Contexts& contexts);
    ~AppSystems() override;

private:
    std::shared_ptr<Barrier> _beforeGame;
    std::shared_ptr<Barrier> _afterGame;
    std::shared_ptr<Barrier> _game;
    std::shared_ptr<Barrier> _final;
};

} // namespace brindle
