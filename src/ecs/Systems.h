#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brindle::ecs
{

// A unit of game logic that a feature runs in one or more of its passes.
class ISystem
{
public:
    virtual ~ISystem() = default;
    // The name that errors are reported under: the class's own, unless a system says otherwise.
    virtual std::string Name() const;
};

class IInitializeSystem : public virtual ISystem
{
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem
{
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem
{
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem
{
public:
    virtual void TearDown() = 0;
};

// An exception that left a system, wrapping the original (std::rethrow_if_nested) and naming the system.
class SystemFailure : public std::runtime_error
{
public:
    SystemFailure(std::string source, const std::string& message);
    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

// An ordered list of systems, itself a system with all four passes. Features nest: a feature added by reference
// may still be filled while a pass runs, and what it gains runs in that same pass when its turn is still to come.
// A failure ends the initialise, execute and cleanup passes; the teardown pass runs every step and then throws the
// first failure.
class Feature : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem
{
public:
    explicit Feature(std::string name = {});
    ~Feature() override;

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        Add(std::move(system));
        return added;
    }
    Feature& Add(std::unique_ptr<ISystem> system);
    // Runs a system that someone else owns, such as a barrier held by a component.
    Feature& Add(ISystem& system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    std::string Name() const override;
    int Count() const { return int(_all.size()); }

private:
    std::string _name;
    std::vector<std::unique_ptr<ISystem>> _owned;
    std::vector<ISystem*> _all;
    std::vector<IInitializeSystem*> _initialize;
    std::vector<IExecuteSystem*> _execute;
    std::vector<ICleanupSystem*> _cleanup;
    std::vector<ITearDownSystem*> _tearDown;
};

} // namespace brindle::ecs
