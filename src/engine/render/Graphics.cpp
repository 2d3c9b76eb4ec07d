/*
 * Keeps an engine's list of cameras and interface drawers and hands them out in drawing order,
 * creating itself on first request.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace brindle
{

Graphics& Graphics::Of(Engine& engine)
{
    if (Graphics* graphics = engine.Find<Graphics>())
        return *graphics;
    return engine.Install(std::make_unique<Graphics>());
}

std::vector<Camera*> Graphics::Cameras() const
{
    std::vector<Camera*> sorted = _cameras;
    // The sort is stable, so cameras of equal depth keep their order in _cameras from frame to
    // frame.
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->Depth < b->Depth; });
    return sorted;
}

Camera* Graphics::ScreenCamera() const
{
    Camera* first = nullptr;
    for (Camera* camera : _cameras)
        if (!camera->Target && (!first || camera->Depth < first->Depth))
            first = camera;
    return first;
}

void Graphics::AddInterface(Weak<IInterfaceDrawer> drawer)
{
    _interfaces.push_back(std::move(drawer));
}

std::vector<IInterfaceDrawer*> Graphics::Interfaces()
{
    // Dropping dead drawers first means that no null pointer is handed out.
    std::erase_if(_interfaces, [](const Weak<IInterfaceDrawer>& drawer) { return !drawer; });
    std::vector<IInterfaceDrawer*> live;
    for (const auto& drawer : _interfaces)
        live.push_back(drawer.Get());
    return live;
}

std::shared_ptr<Texture> Graphics::RenderIcon(const Model& model, int size, std::shared_ptr<Material> material,
                                              const IconStyle& style)
{
    auto icon = std::make_shared<Texture>(size, size);
    // With no painter the new texture is returned unpainted. Either branch of the material choice
    // yields a temporary, a copy if one was given, that lasts only for this call.
    if (_painter)
        _painter->PaintIcon(model, *icon, material ? *material : Material("Icon"), style);
    return icon;
}

} // namespace brindle
