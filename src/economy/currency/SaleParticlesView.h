#pragma once

#include "framework/views/EntityViewOld.h"

#include <string_view>

namespace brindle
{

class ParticleSystem;
class SceneObject;

// The coins that fly up from a sale, one burst a sale, for as long as the restaurant is open.
class SaleParticlesView final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "SaleParticlesView";

    Weak<ParticleSystem> Coins;
};

void BuildSaleParticlesView(SceneObject& root);

} // namespace brindle
