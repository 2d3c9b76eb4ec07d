#pragma once

namespace brindle
{

// One phase of the application, driven by the root object: the start-up, then the running game.
class IContextController
{
public:
    virtual ~IContextController() = default;
    virtual void Initialize() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnPause(bool pauseStatus) = 0;
    virtual void OnTeardown() = 0;
};

} // namespace brindle
