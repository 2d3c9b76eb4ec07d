/*
 * Runs the game one frame at a time and passes pausing, quitting and low memory on to the root
 * object and the services. The steps of a frame go through Guard, so a failing one is logged and
 * the next still runs. The root, the renderer, layout passes and handlers are held weakly and
 * looked up at each use, while services are owned here. Lists that a hook might change are copied
 * before they are walked.
 */
#include "engine/Engine.h"

#include "engine/core/ScratchList.h"

#include <algorithm>

namespace brindle
{
namespace
{

UtcTime DefaultStart()
{
    UtcTime start;
    ParseUtcTime("2026-01-05T12:00:00Z", start);
    return start;
}

} // namespace

// Members are built in the order the header declares them, not the order here: the console and the
// random source must come before the input and tweens that take them.
Engine::Engine(EngineOptions options)
    : _clock(options.Clock ? std::move(options.Clock) : std::make_shared<ManualClock>(DefaultStart())),
      _timeZone(options.TimeZone ? std::move(options.TimeZone) : std::make_shared<FixedTimeZone>()),
      _random(options.Seed),
      _input(_console),
      _tweens(_console, _random),
      _scene(*this)
{
    _console.SetEcho(options.EchoConsole);
    _development = options.Development;
    SetScreenSize(options.ScreenSize);
}

Engine::~Engine()
{
    // Objects first, while the services they use still stand; then the services, last installed first.
    _scene.DestroyAll();
    // A vector's own destructor promises no order, so the services are popped one by one.
    while (!_services.empty())
        _services.pop_back();
}

template <class Step>
void Engine::Guard(const char* source, Step&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& exception)
    {
        ++_exceptions;
        _console.LogException(source, exception);
    }
    catch (...)
    {
        // What was thrown carries no message to read, so one is made up for the log.
        ++_exceptions;
        _console.LogException(source, std::runtime_error("an exception of unknown type"));
    }
}

void Engine::ForEachService(const char* source, void (IEngineService::*hook)())
{
    // A copy, as a hook may install or remove a service.
    ScratchList<Weak<IEngineService>> services;
    // The copy holds weak references: a service that goes during the round is skipped, and one
    // installed by a hook waits for the next round.
    for (const auto& [type, service] : _services)
        services->emplace_back(service.get());
    for (const auto& service : *services)
        if (IEngineService* s = service.Get())
            Guard(source, [&] { (s->*hook)(); });
}

void Engine::Frame(double unscaledSeconds)
{
    // A hook that calls Frame from inside a frame gets nothing done. A pause is not tested:
    // whoever drives the frames decides whether a paused game still runs them.
    if (_quit || _inFrame)
        return;
    _inFrame = true;
    _time.BeginFrame(unscaledSeconds);
    Guard("input", [&] { _input.Dispatch(); });
    ForEachService("a service's frame start", &IEngineService::OnFrameStart);
    if (IRoot* root = _root.Get())
        Guard("the root object", [&] { root->OnFrame(); });
    Guard("behaviours", [&] { _scene.UpdateBehaviours(); });
    Guard("tweens", [&] { _tweens.Update(_time.DeltaTime(), _time.UnscaledDeltaTime()); });
    Guard("destruction", [&] { _scene.DestroyMarked(); });
    // Dead passes are dropped first. The copy lets a pass add another, which then runs from the
    // next frame.
    std::erase_if(_layoutPasses, [](const auto& pass) { return !pass; });
    ScratchList<Weak<ILayoutPass>> passes;
    passes->assign(_layoutPasses.begin(), _layoutPasses.end());
    for (const auto& pass : *passes)
        if (ILayoutPass* p = pass.Get())
            Guard("layout", [&] { p->Layout(); });
    if (IRenderer* renderer = _renderer.Get())
        Guard("drawing", [&] { renderer->Render(); });
    // Guard catches what the steps throw, so this is reached after a failed one too. Left set, the
    // flag would turn later frames away.
    _inFrame = false;
}

void Engine::Pause()
{
    if (_paused || _quit)
        return;
    // Set before the hooks run, so that one calling Pause again returns at once.
    _paused = true;
    // A held press ends with the app's focus, without a click.
    _input.LoseFocus();
    if (IRoot* root = _root.Get())
        Guard("the root object's pause", [&] { root->OnPause(true); });
    // A copy, as a hook may install or remove a service.
    ScratchList<Weak<IEngineService>> services;
    for (const auto& [type, service] : _services)
        services->emplace_back(service.get());
    for (const auto& service : *services)
        if (IEngineService* s = service.Get())
            Guard("a service's pause", [&] { s->OnPause(true); });
}

void Engine::Resume()
{
    if (!_paused || _quit)
        return;
    _paused = false;
    if (IRoot* root = _root.Get())
        Guard("the root object's resume", [&] { root->OnPause(false); });
    // A copy, as a hook may install or remove a service.
    ScratchList<Weak<IEngineService>> services;
    for (const auto& [type, service] : _services)
        services->emplace_back(service.get());
    for (const auto& service : *services)
        if (IEngineService* s = service.Get())
            Guard("a service's resume", [&] { s->OnPause(false); });
}

void Engine::Quit()
{
    if (_quit)
        return;
    // Does nothing if the game is paused already, so the pause hooks are not called twice before
    // the quit hooks.
    Pause();
    if (IRoot* root = _root.Get())
        Guard("the root object's quit", [&] { root->OnQuit(); });
    ForEachService("a service's quit", &IEngineService::OnQuit);
    // Set last, because Pause returns early once it is set and its hooks would be skipped.
    _quit = true;
}

void Engine::LowMemory()
{
    if (IRoot* root = _root.Get())
        Guard("the root object's low-memory warning", [&] { root->OnLowMemory(); });
    std::erase_if(_lowMemoryHandlers, [](const Weak<ILowMemoryHandler>& handler) { return !handler.Get(); });
    // A copy, since a handler may add or remove handlers.
    const std::vector<Weak<ILowMemoryHandler>> handlers = _lowMemoryHandlers;
    for (const auto& handler : handlers)
        if (ILowMemoryHandler* h = handler.Get())
            Guard("a low-memory handler", [&] { h->OnLowMemory(); });
    ForEachService("a service's low-memory warning", &IEngineService::OnLowMemory);
}

void Engine::AddLayoutPass(Weak<ILayoutPass> pass)
{
    _layoutPasses.push_back(std::move(pass));
}

void Engine::AddLowMemoryHandler(Weak<ILowMemoryHandler> handler)
{
    _lowMemoryHandlers.push_back(std::move(handler));
}

void Engine::RemoveLowMemoryHandler(const ILowMemoryHandler& handler)
{
    // Compares addresses, so a handler added twice is removed twice, and one never added changes
    // nothing.
    std::erase_if(_lowMemoryHandlers, [&](const Weak<ILowMemoryHandler>& held) { return held.Get() == &handler; });
}

void Engine::SetScreenSize(Vector2Int size)
{
    // Neither side falls below one pixel: 0 by 500 becomes 1 by 500.
    size = glm::max(size, Vector2Int{1, 1});
    // A safe area that was the whole screen follows the screen.
    const Rect whole{0.0f, 0.0f, float(_screen.Size.x), float(_screen.Size.y)};
    // Must be tested against the old size, before it is overwritten. From 1080 by 1920 to 720 by
    // 1280, a full safe area becomes 720 by 1280, while one set smaller stays as it was.
    if (_screen.SafeArea == whole)
        _screen.SafeArea = {0.0f, 0.0f, float(size.x), float(size.y)};
    _screen.Size = size;
}

void Engine::Install(std::type_index type, std::unique_ptr<IEngineService> service)
{
    if (!service)
        throw std::invalid_argument("An engine service was installed empty");
    for (const auto& [installed, existing] : _services)
        if (installed == type)
            throw std::logic_error(std::string("An engine service of this type is installed already: ") + type.name());
    // The place in the list sets the order of the hooks and, reversed, that of destruction.
    _services.emplace_back(type, std::move(service));
}

} // namespace brindle
