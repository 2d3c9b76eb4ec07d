#pragma once

#include "engine/core/Weak.h"

#include <functional>
#include <vector>

namespace brindle
{

class SceneObject;

// A pool of scene objects made from one view template: a stack of free objects and the factory that makes a new one
// when none is free. The pool holds its free objects weakly; one destroyed while it waits is skipped.
class ViewPool
{
public:
    using Factory = std::function<SceneObject&()>;
    using Hook = std::function<void(SceneObject&)>;

    explicit ViewPool(Factory factory) : _factory(std::move(factory)) {}

    // The most recently returned free object, or a new one.
    SceneObject& Get();
    // Takes back an object that Get handed out. Returning one twice keeps one entry.
    void Return(SceneObject& object);

    int FreeCount() const;
    // How many objects the factory has made.
    int CreatedCount() const { return _created; }

    // Called on an object as it leaves the pool (also a new one) and as it comes back.
    Hook OnGet;
    Hook OnReturn;

private:
    Factory _factory;
    std::vector<Weak<SceneObject>> _free;
    int _created = 0;
};

} // namespace brindle
