/*
 * Drives the start-up list: one initialise pass, then an execute and a cleanup pass per update. A
 * count of the updates in progress tells OnTeardown whether it may free the list at once or has to
 * park it.
 */
#include "app/init/InitController.h"

#include "app/init/InitSystems.h"
#include "generated/Contexts.h"

namespace brindle
{

InitController::InitController(Contexts& contexts) : _contexts(contexts) {}

InitController::~InitController() = default;

void InitController::Initialize()
{
    _initSystems = std::make_unique<InitSystems>(_contexts);
    _initSystems->Initialize();
}

void InitController::OnUpdate()
{
    struct Running
    {
        InitController& Controller;
        explicit Running(InitController& controller) : Controller(controller) { ++Controller._running; }
        ~Running()
        {
            // With nested updates the count goes 1, 2, 1, 0, and only the outermost one frees the
            // parked list.
            if (--Controller._running == 0)
                Controller._dropped.reset();
        }
    } running(*this);

    if (_initSystems)
        _initSystems->Execute();
    // Tested again because the execute pass may have moved the list away through OnTeardown.
    if (_initSystems)
        _initSystems->Cleanup();
}

void InitController::OnTeardown()
{
    if (_running > 0)
        _dropped = std::move(_initSystems);
    else
        _initSystems.reset();
    _contexts.init.DestroyAllEntities();
}

} // namespace brindle
