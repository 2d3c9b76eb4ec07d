#pragma once

#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <string_view>

namespace brindle
{

class ParticleSystem;
class SceneObject;

// The coins that fly up from a sale, one burst a sale, for as long as the restaurant is open. The burst rises from
// the place of the entity that carries the sale, lifted towards the camera so that it clears the table.
class SaleParticlesView final : public EntityViewOld, public IAnySaleListener
{
public:
    static constexpr std::string_view TemplateName = "SaleParticlesView";
    static constexpr int CoinsPerSale = 10;

    Weak<ParticleSystem> Coins;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnySale(GameEntity& entity, double value) override;
};

void BuildSaleParticlesView(SceneObject& root);

} // namespace brindle
