#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

namespace brindle
{

class Text;

// The restaurant's whole sale bonus on the top bar, as "x1.5", shown only while it is above 1.
class TotalProductionBoostView final : public EntityChildView, public ITotalMultiplierListener
{
public:
    Weak<Text> ProductionBoostText;
    // What shows behind the label, hidden with it.
    Weak<SceneObject> Badge;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnTotalMultiplier(GameEntity& entity, double value) override;

private:
    ecs::Retained<GameEntity> _productionBoostEntity;
};

} // namespace brindle
