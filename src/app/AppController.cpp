/*
 * Forwards the application's start, frame, pause and quit to one system list, which it builds on
 * Initialize. The other calls do nothing to the list while there is none.
 */
#include "app/AppController.h"

#include "app/AppSystems.h"
#include "generated/Contexts.h"

namespace brindle
{

AppController::~AppController() = default;

void AppController::Initialize()
{
    auto systems = std::make_shared<AppSystems>(_contexts);
    _appSystems = systems;
    // Published before the initialise pass, so that systems can already find the list in the App
    // context during it.
    _contexts.app.SetAppSystems(systems);
    try
    {
        systems->Initialize();
    }
    catch (...)
    {
        // A list whose initialise pass did not finish must never run.
        _appSystems.reset();
        throw;
    }
}

void AppController::OnUpdate()
{
    if (!_appSystems)
        return;
    _appSystems->Execute();
    _appSystems->Cleanup();
}

void AppController::OnPause(bool pauseStatus)
{
    _contexts.app.isAppPaused(pauseStatus);
}

void AppController::OnTeardown()
{
    if (_appSystems)
        _appSystems->TearDown();
}

} // namespace brindle
