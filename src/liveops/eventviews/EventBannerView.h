#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <memory>
#include <string_view>

namespace brindle
{

class Engine;
class Material;
class MeshRenderer;

// Dyes a surface in the colour of the event week: its own copy of `Material`, with "_Color" set to the week's
// colour, is given to `Renderer` when it is made and whenever an event id comes. It makes its own entity, which goes
// when the restaurant is left.
class EventBackgroundTextureViewOld final : public SelfInitViewOld, public IAnyEventIDListener
{
public:
    static constexpr std::string_view MatColor = "_Color";

    std::shared_ptr<brindle::Material> Material;
    Weak<MeshRenderer> Renderer;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyEventID(GameEntity& entity, int value) override;

private:
    void UpdateColor();
};

namespace EventBannerViews
{
// The load name of the banner an event restaurant flies over its sign.
inline constexpr std::string_view BannerTemplate = "EventBanner";

void RegisterTemplates(Engine& engine);
} // namespace EventBannerViews

} // namespace brindle
