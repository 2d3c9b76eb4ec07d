#include "economy/currency/SaleParticlesView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/Theme.h"

namespace brindle
{

void BuildSaleParticlesView(SceneObject& root)
{
    auto& view = root.Add<SaleParticlesView>();
    auto& coins = root.Add<ParticleSystem>();
    coins.Loop = false;
    coins.Rate = 0.0f;
    coins.StartColor = coins.StartColorB = kit::Palette::Cash;
    view.Coins = coins;
}

} // namespace brindle
