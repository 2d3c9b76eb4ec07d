/*
 * Keeps one process-wide list of contexts and engine pairs, matched by address, which
 * EngineBinding fills and the lookups search. An entry lasts as long as its binding object, so the
 * contexts and the engine must outlive that object.
 */
#include "model/Runtime.h"

#include "engine/Engine.h"
#include "engine/host/Device.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brindle
{
namespace
{

std::vector<std::pair<const Contexts*, Engine*>>& Bindings()
{
    // Built by the first call, which for a static binding comes inside its constructor, so the
    // list is destroyed after that binding.
    static std::vector<std::pair<const Contexts*, Engine*>> bindings;
    return bindings;
}

} // namespace

Engine* FindEngineOf(const Contexts& contexts)
{
    for (const auto& [bound, engine] : Bindings())
        if (bound == &contexts)
            return engine;
    return nullptr;
}

Contexts* FindContextsOf(const Engine& engine)
{
    for (const auto& [bound, boundEngine] : Bindings())
        if (boundEngine == &engine)
            return const_cast<Contexts*>(bound);
    return nullptr;
}

Engine& EngineOf(const Contexts& contexts)
{
    if (Engine* engine = FindEngineOf(contexts))
        return *engine;
    throw std::logic_error("No engine is bound to the contexts");
}

bool IsDevelopmentBuild(const Contexts& contexts)
{
    Engine& engine = EngineOf(contexts);
    if (engine.IsDevelopmentBuild())
        return true;
    const Device* device = engine.Find<Device>();
    return device && device->IsDevelopmentBuild;
}

EngineBinding::EngineBinding(const Contexts& contexts, Engine& engine) : _contexts(contexts)
{
    // Only the contexts must be new: one engine may serve several, and FindContextsOf then returns
    // the earliest bound. A throw here skips the destructor, so the existing entry stays.
    if (FindEngineOf(contexts))
        throw std::logic_error("An engine is bound to the contexts already");
    Bindings().emplace_back(&contexts, &engine);
}

EngineBinding::~EngineBinding()
{
    std::erase_if(Bindings(), [this](const auto& binding) { return binding.first == &_contexts; });
}

} // namespace brindle
