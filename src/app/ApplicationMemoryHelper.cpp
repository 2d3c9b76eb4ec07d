/*
 * Listens for the engine's low memory call from creation to destruction and answers it by
 * unloading unused assets, if GameAssets is installed.
 */
#include "app/ApplicationMemoryHelper.h"

#include "model/GameAssets.h"

namespace brindle
{

void ApplicationMemoryHelper::OnCreated()
{
    Engine().AddLowMemoryHandler(Weak<ILowMemoryHandler>(this));
}

void ApplicationMemoryHelper::OnDestroyed()
{
    Engine().RemoveLowMemoryHandler(*this);
}

void ApplicationMemoryHelper::OnLowMemory()
{
    if (GameAssets* assets = Engine().Find<GameAssets>())
        assets->UnloadUnused();
}

} // namespace brindle
