#pragma once

#include "app/IContextController.h"

#include <memory>

namespace brindle
{

class Contexts;
class InitSystems;

// The start-up: runs InitSystems until the consent is given and the ad mediation is ready. Its end comes from inside
// its own execute pass, so the list it drops is kept until that pass has returned.
class InitController final : public IContextController
{
public:
    explicit InitController(Contexts& contexts);
    ~InitController() override;

    void Initialize() override;
    // The execute pass, then the cleanup pass unless the execute pass ended the start-up.
    void OnUpdate() override;
    void OnPause(bool) override {}
    // Drops InitSystems without a teardown pass and destroys every Init entity.
    void OnTeardown() override;

private:
    Contexts& _contexts;
    std::unique_ptr<InitSystems> _initSystems;
    std::unique_ptr<InitSystems> _dropped;
    int _running = 0;
};

} // namespace brindle
