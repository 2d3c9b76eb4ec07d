#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

namespace brindle
{

class SimpleButton;

// A legacy panel that shows while its entity is Open, above what lies beside it, and hides when Open goes. Its own
// Close button, when it has one, clears Open. Settings and the city map are such panels.
class OpenPanelViewOld final : public EntityViewOld, public IGameOpenListener, public IGameOpenRemovedListener
{
public:
    Weak<SimpleButton> Close;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity& entity) override;
    void OnOpenRemoved(GameEntity& entity) override;
};

} // namespace brindle
