/*
 * Kills an object's handles on destruction, yet keeps the shared Life record until its last owner
 * releases it.
 */
#include "engine/core/Weak.h"

#include <stdexcept>

namespace brindle
{

Trackable::~Trackable()
{
    ExpireHandles();
    Release(_life);
}

void Trackable::Release(Life* life)
{
    if (--life->Owners == 0)
        delete life;
}

void Trackable::ThrowDead()
{
    throw std::logic_error("A handle was used that is empty or whose object has been destroyed");
}

} // namespace brindle
