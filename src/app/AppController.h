#pragma once

#include "app/IContextController.h"

#include <memory>

namespace brindle
{

class AppSystems;
class Contexts;

// The running game: builds AppSystems and runs its execute and cleanup passes each frame, flags pauses, and tears
// everything down at quit.
class AppController final : public IContextController
{
public:
    explicit AppController(Contexts& contexts) : _contexts(contexts) {}
    ~AppController() override;

    // Builds AppSystems, publishes it in the App context and initialises it. After a failure the controller runs
    // nothing.
    void Initialize() override;
    void OnUpdate() override;
    void OnPause(bool pauseStatus) override;
    void OnTeardown() override;

private:
    Contexts& _contexts;
    // Shared with the App component, which teardown destroys while the list still runs.
    std::shared_ptr<AppSystems> _appSystems;
};

} // namespace brindle
