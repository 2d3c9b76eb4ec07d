/*
 * Passes a behaviour's own switches on to its scene, which runs the hooks. Enabling stores the
 * flag and asks the scene to compare states, while destroying only queues the behaviour for the
 * scene's DestroyMarked. Both go through the owning object, so the behaviour must be attached
 * before they are called.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace brindle
{

Behaviour::~Behaviour()
{
    // A slot of -1 means the scene has already dropped it from the update list, so there is
    // nothing to clear.
    if (_object && _slot >= 0)
        _object->Scene().Unregister(*this);
}

Engine& Behaviour::Engine() const
{
    return _object->Engine();
}

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    _object->Scene().Sync(*this);
}

bool Behaviour::IsActiveAndEnabled() const
{
    return _enabled && _stage == Stage::Created && _object->ActiveInHierarchy();
}

void Behaviour::Destroy()
{
    if (_destroyRequested || _stage == Stage::Destroyed)
        return;
    _destroyRequested = true;
    _object->Scene().QueueDestroy(*this);
}

bool Behaviour::IsDestroying() const
{
    return _destroyRequested || _object->IsDestroying();
}

std::string Behaviour::TypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "brindle::Image" reads better as "Image" in a log line: keep what follows the last scope outside brackets.
    int depth = 0;
    std::size_t start = 0;
    // In "a::Box<b::Item>" the second "::" lies at depth 1 and is skipped, which leaves
    // "Box<b::Item>".
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace brindle
