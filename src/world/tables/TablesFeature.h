#pragma once

#include "ecs/Systems.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

namespace brindle
{

class Contexts;

// The restaurant's tables: each is made locked and hidden in the entry frame, with a gift box on it; a table upgrade
// wraps the next one, and opening it shows the table and sends its extra guests.
class TablesFeature final : public ecs::Feature
{
public:
    explicit TablesFeature(Contexts& contexts);
};

// One table: everything it shows hangs from VisualParent, hidden while the table is locked or still wrapped.
class TableView final : public GameEntityView, public ILockedRemovedListener
{
public:
    SceneObject* Visual() const { return _parent.Get(); }

private:
    void Setup() override;
    void Cleanup() override;
    void OnLockedRemoved(GameEntity& e) override;

    Weak<SceneObject> _parent;
};

} // namespace brindle
