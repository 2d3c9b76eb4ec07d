#include "ecs/Systems.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace brindle::ecs
{
namespace
{

std::string Demangle(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && readable ? readable : name;
    std::free(readable);
    // The namespace says nothing the class name does not.
    if (const auto at = text.rfind("::"); at != std::string::npos && text.find('<') == std::string::npos)
        text.erase(0, at + 2);
    return text;
}

// Runs one pass of one system, so that whatever leaves it names the system.
template <class F>
void Guarded(ISystem& system, F&& pass)
{
    try
    {
        pass();
    }
    catch (const SystemFailure&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        std::throw_with_nested(SystemFailure(system.Name(), error.what()));
    }
    catch (...)
    {
        std::throw_with_nested(SystemFailure(system.Name(), "an exception that is no std::exception"));
    }
}

} // namespace

std::string ISystem::Name() const
{
    return Demangle(typeid(*this).name());
}

SystemFailure::SystemFailure(std::string source, const std::string& message)
    : std::runtime_error(source + ": " + message), _source(std::move(source))
{}

Feature::Feature(std::string name) : _name(std::move(name)) {}

Feature::~Feature() = default;

Feature& Feature::Add(std::unique_ptr<ISystem> system)
{
    ISystem& added = *system;
    _owned.push_back(std::move(system));
    return Add(added);
}

Feature& Feature::Add(ISystem& system)
{
    _all.push_back(&system);
    if (auto* s = dynamic_cast<IInitializeSystem*>(&system))
        _initialize.push_back(s);
    if (auto* s = dynamic_cast<IExecuteSystem*>(&system))
        _execute.push_back(s);
    if (auto* s = dynamic_cast<ICleanupSystem*>(&system))
        _cleanup.push_back(s);
    if (auto* s = dynamic_cast<ITearDownSystem*>(&system))
        _tearDown.push_back(s);
    return *this;
}

// Index loops, since a pass may add to a feature that it is running.
void Feature::Initialize()
{
    for (std::size_t i = 0; i < _initialize.size(); ++i)
        Guarded(*_initialize[i], [&] { _initialize[i]->Initialize(); });
}

void Feature::Execute()
{
    for (std::size_t i = 0; i < _execute.size(); ++i)
        Guarded(*_execute[i], [&] { _execute[i]->Execute(); });
}

void Feature::Cleanup()
{
    for (std::size_t i = 0; i < _cleanup.size(); ++i)
        Guarded(*_cleanup[i], [&] { _cleanup[i]->Cleanup(); });
}

// Teardown is the last chance to write what must survive: a failing step does not keep the later ones from running.
// The first failure is thrown once all have run.
void Feature::TearDown()
{
    std::exception_ptr first;
    for (std::size_t i = 0; i < _tearDown.size(); ++i)
    {
        try
        {
            Guarded(*_tearDown[i], [&] { _tearDown[i]->TearDown(); });
        }
        catch (...)
        {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

std::string Feature::Name() const
{
    return _name.empty() ? ISystem::Name() : _name;
}

} // namespace brindle::ecs
