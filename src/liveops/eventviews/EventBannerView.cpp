/*
 * Builds the event banner from its models and keeps its cloth in the colour of the current event.
 * The template hands the cloth's renderer and material to the view, which dyes a copy when it is
 * linked and again on each event id it hears of.
 */
#include "liveops/eventviews/EventBannerView.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "model/config/EventConfig.h"
#include "model/views/ModelLibrary.h"

#include <fmt/format.h>

namespace brindle
{

void EventBackgroundTextureViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    SelfInitViewOld::Link(contexts, entity);
    UpdateColor();
    entity.AddAnyEventIDListener(Weak<IAnyEventIDListener>(this));
    entity.isCleanupOnExit(true);
}

void EventBackgroundTextureViewOld::OnDestroyed(GameEntity& entity)
{
    // The entity may already be disabled or without the listener component, and then there is
    // nothing to remove.
    if (entity.IsEnabled() && entity.hasAnyEventIDListener())
        entity.RemoveAnyEventIDListener(*this);
    SelfInitViewOld::OnDestroyed(entity);
}

void EventBackgroundTextureViewOld::OnAnyEventID(GameEntity&, int)
{
    UpdateColor();
}

void EventBackgroundTextureViewOld::UpdateColor()
{
    MeshRenderer* renderer = Renderer.Get();
    if (!renderer || !Material)
        return;
    Contexts& contexts = LinkedContexts();
    const Color color = EventBadgeExtensions::GetCurrentEventAssets(contexts.game).Color;
    // The colour goes on a copy, so whatever else uses the source material keeps its own look, and
    // each dyeing starts from the undyed one.
    std::shared_ptr<brindle::Material> copy = Material->Copy();
    copy->SetColor(MatColor, color);
    Object().Engine().Console().Log(
        fmt::format("Changing color ({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.R, color.G, color.B, color.A));
    renderer->SetMaterial(std::move(copy));
}

void EventBannerViews::RegisterTemplates(Engine& engine)
{
    RegisterTemplate(engine, BannerTemplate, [&engine](SceneObject& root) {
        ModelLibrary& models = ModelLibrary::Of(engine);
        models.Place(root, "scenery/EventMasts");
        SceneObject& cloth = models.Place(root, "scenery/EventBanner");
        models.Place(root, "scenery/EventBannerStar");
        auto& view = root.Add<EventBackgroundTextureViewOld>();
        // Only the cloth is dyed; the masts and the star keep their materials.
        if (auto* renderer = cloth.GetInChildren<MeshRenderer>(true))
        {
            view.Renderer = Weak<MeshRenderer>(renderer);
            view.Material = renderer->Material();
        }
    });
}

} // namespace brindle
