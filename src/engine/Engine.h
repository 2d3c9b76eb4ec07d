#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace brindle
{

// The game's root object: the engine calls it once a frame, after the pointer events and before the behaviours.
class IRoot
{
public:
    virtual ~IRoot() = default;
    virtual void OnFrame() = 0;
    // True when the app is going away (minimised, closed, the machine sleeping), false when it is back.
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}
};

// Something the engine owns and hands out by type: the renderer, sound, the settings store, files, web requests.
// Its hooks run in the order the services were installed.
class IEngineService : public Trackable
{
public:
    virtual ~IEngineService() = default;
    // At the start of the frame, after the pointer events: answers from providers and web requests are delivered here.
    virtual void OnFrameStart() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}
};

// Told of the platform's low-memory warning, after the root object and before the services.
class ILowMemoryHandler
{
public:
    virtual ~ILowMemoryHandler() = default;
    virtual void OnLowMemory() = 0;
};

// The interface's layout pass, run after deferred destruction and before drawing.
class ILayoutPass
{
public:
    virtual ~ILayoutPass() = default;
    virtual void Layout() = 0;
};

// Draws the frame: the last step.
class IRenderer
{
public:
    virtual ~IRenderer() = default;
    virtual void Render() = 0;
};

// The screen in pixels; the safe area is the part not covered by notches and rounded corners, origin bottom left.
struct Screen
{
    Vector2Int Size{1080, 1920};
    Rect SafeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

// Switches the game sets for the device; the host applies them.
struct DeviceSettings
{
    int TargetFrameRate = 60;
    bool ScreenNeverSleeps = false;
    bool RunInBackground = false;
    // Input always takes one pointer at a time; this only tells the host what the game asked for.
    bool Multitouch = false;
};

// What a run depends on, handed in so that equal inputs give an equal run.
struct EngineOptions
{
    std::uint64_t Seed = 1;
    // Null gives a clock standing at 2026-01-05T12:00:00Z until moved.
    std::shared_ptr<IClock> Clock;
    // Null gives UTC.
    std::shared_ptr<ITimeZone> TimeZone;
    Vector2Int ScreenSize{1080, 1920};
    bool EchoConsole = true;
    // A development build: debug panels and checks may run.
    bool Development = false;
};

// Everything process-wide: make one, run frames, destroy it, make another.
//
// A frame: input events → services' OnFrameStart → the root object → behaviours (OnStart, OnUpdate) → tweens →
// deferred destruction → layout passes → the renderer.
class Engine
{
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame that took this many real seconds (capped at Time::MaxDeltaTime).
    void Frame(double unscaledSeconds);
    // The app went away or came back: the root object first, then the services.
    void Pause();
    void Resume();
    bool IsPaused() const { return _paused; }
    // Pauses if running, then tells the root object and the services; after this no frame runs.
    void Quit();
    bool HasQuit() const { return _quit; }
    void LowMemory();
    // Asks whoever drives the frames to quit (the game's own exit).
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    void SetRoot(Weak<IRoot> root) { _root = std::move(root); }
    void SetRenderer(Weak<IRenderer> renderer) { _renderer = std::move(renderer); }
    bool HasRenderer() const { return bool(_renderer); }
    void AddLayoutPass(Weak<ILayoutPass> pass);
    // A handler that has died is skipped and dropped.
    void AddLowMemoryHandler(Weak<ILowMemoryHandler> handler);
    void RemoveLowMemoryHandler(const ILowMemoryHandler& handler);

    // Services by type. Installing a second of one type throws.
    template <std::derived_from<IEngineService> T>
    T& Install(std::unique_ptr<T> service)
    {
        T& result = *service;
        Install(std::type_index(typeid(T)), std::move(service));
        return result;
    }
    template <class T>
    T* Find() const
    {
        for (const auto& [type, service] : _services)
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(service.get());
        return nullptr;
    }
    // Throws when none is installed.
    template <class T>
    T& Get() const
    {
        if (T* service = Find<T>())
            return *service;
        throw std::logic_error(std::string("No engine service installed of type ") + typeid(T).name());
    }

    brindle::Console& Console() { return _console; }
    brindle::Time& Time() { return _time; }
    const brindle::Time& Time() const { return _time; }
    brindle::Random& Random() { return _random; }
    brindle::Input& Input() { return _input; }
    brindle::Tweens& Tweens() { return _tweens; }
    brindle::Scene& Scene() { return _scene; }
    TemplateRegistry& Templates() { return _scene.Templates(); }
    const IClock& Clock() const { return *_clock; }
    const ITimeZone& TimeZone() const { return *_timeZone; }

    const brindle::Screen& Screen() const { return _screen; }
    void SetScreenSize(Vector2Int size);
    void SetSafeArea(Rect safeArea) { _screen.SafeArea = safeArea; }

    DeviceSettings& Device() { return _device; }
    bool IsDevelopmentBuild() const { return _development; }

    // Exceptions that reached the frame loop (from the root object, a service or a pass).
    int ExceptionCount() const { return _exceptions; }

private:
    void Install(std::type_index type, std::unique_ptr<IEngineService> service);
    // Runs one step of the frame, logging what leaves it.
    template <class Step>
    void Guard(const char* source, Step&& step);
    void ForEachService(const char* source, void (IEngineService::*hook)());

    std::shared_ptr<IClock> _clock;
    std::shared_ptr<ITimeZone> _timeZone;
    brindle::Console _console;
    brindle::Time _time;
    brindle::Random _random;
    brindle::Screen _screen;
    brindle::Input _input;
    brindle::Tweens _tweens;
    std::vector<std::pair<std::type_index, std::unique_ptr<IEngineService>>> _services;
    // Declared last so that objects go before the services they may use.
    brindle::Scene _scene;
    Weak<IRoot> _root;
    Weak<IRenderer> _renderer;
    std::vector<Weak<ILayoutPass>> _layoutPasses;
    std::vector<Weak<ILowMemoryHandler>> _lowMemoryHandlers;
    DeviceSettings _device;
    int _exceptions = 0;
    bool _development = false;
    bool _paused = false;
    bool _quit = false;
    bool _quitRequested = false;
    bool _inFrame = false;
};

} // namespace brindle
