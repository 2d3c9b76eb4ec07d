/*
 * Reuses returned scene objects, last in first out, and falls back on the factory when the stack
 * yields none that is still alive.
 */
#include "framework/views/ViewPool.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace brindle
{

SceneObject& ViewPool::Get()
{
    SceneObject* object = nullptr;
    while (!object && !_free.empty())
    {
        object = _free.back().Get();
        _free.pop_back();
        if (object && object->IsDestroying())
            object = nullptr;
    }
    if (!object)
    {
        object = &_factory();
        ++_created;
    }
    if (OnGet)
        OnGet(*object);
    return *object;
}

void ViewPool::Return(SceneObject& object)
{
    const Weak<SceneObject> handle(&object);
    // A second return of a waiting object ends here, so OnReturn does not run for it again.
    if (std::find(_free.begin(), _free.end(), handle) != _free.end())
        return;
    if (OnReturn)
        OnReturn(object);
    _free.push_back(handle);
}

int ViewPool::FreeCount() const
{
    return int(std::count_if(_free.begin(), _free.end(), [](const Weak<SceneObject>& o) { return bool(o); }));
}

} // namespace brindle
