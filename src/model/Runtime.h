#pragma once

namespace brindle
{

class Contexts;
class Engine;

// The engine that a set of contexts runs in. The root object binds it for as long as it runs, so that a system built
// from the contexts alone reaches the console, frame time, the device and the installed services.
// Throws std::logic_error when nothing is bound.
Engine& EngineOf(const Contexts& contexts);
Engine* FindEngineOf(const Contexts& contexts);
// The contexts bound to an engine, or null: for behaviours that belong to no entity, such as buttons that ask for
// their sounds.
Contexts* FindContextsOf(const Engine& engine);

// Whether debug panels and checks may run: the engine's development flag, or the host device's.
bool IsDevelopmentBuild(const Contexts& contexts);

// Binds an engine to contexts for its own lifetime.
class EngineBinding
{
public:
    EngineBinding(const Contexts& contexts, Engine& engine);
    ~EngineBinding();
    EngineBinding(const EngineBinding&) = delete;
    EngineBinding& operator=(const EngineBinding&) = delete;

private:
    const Contexts& _contexts;
};

} // namespace brindle
