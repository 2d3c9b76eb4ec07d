#pragma once

#include "engine/Engine.h"
#include "engine/core/Weak.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace brindle
{

class Batch2D;
class Camera;
class ContactShadow;
class MeshRenderer;
class ParticleSystem;

// Draws the interface after the cameras, in the order the drawers were added (the interface kit's canvases).
class IInterfaceDrawer
{
public:
    virtual ~IInterfaceDrawer() = default;
    // The batch is begun on the whole screen; size is the screen in pixels.
    virtual void DrawInterface(Batch2D& batch, Vector2Int size) = 0;
};

// How an icon looks at its model: from higher than the side and a little round it, framed with a margin.
struct IconStyle
{
    // Degrees about x (0 looks straight down, -90 from the side), then about the vertical axis.
    float Tilt = -50.0f;
    float Turn = 25.0f;
    // Share of the icon left empty around the model.
    float Margin = 0.08f;
    // Values for the model's colour slots and tint.
    PropertyBlock Properties;
};

// The drawing side of the engine that needs no GPU: which cameras, renderers, particles and shadows are on, the
// debug lines of this frame, and the interface drawers. The renderer, when there is one, draws from it.
class Graphics final : public IEngineService
{
public:
    // Installs one on first use.
    static Graphics& Of(Engine& engine);

    // Sorted by depth; ties keep the order they were enabled in.
    std::vector<Camera*> Cameras() const;
    // The first of Cameras() that draws to the screen rather than to a target, found without sorting a copy.
    Camera* ScreenCamera() const;
    const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
    const std::vector<ParticleSystem*>& Particles() const { return _particles; }
    const std::vector<ContactShadow*>& Shadows() const { return _shadows; }

    brindle::DebugLines& Lines() { return _lines; }

    void AddInterface(Weak<IInterfaceDrawer> drawer);
    // Live ones, in order; dead ones are dropped.
    std::vector<IInterfaceDrawer*> Interfaces();

    // Renders a model into a square texture of size pixels with a clear background, with the same lights as the
    // world. Without a GPU the texture stays blank (and the same size), so the game runs on unchanged.
    std::shared_ptr<Texture> RenderIcon(const Model& model, int size, std::shared_ptr<Material> material,
                                        const IconStyle& style = {});

    // Called by the behaviours as they are enabled and disabled.
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { Erase(_cameras, &camera); }
    void Add(MeshRenderer& renderer) { _meshRenderers.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { Erase(_meshRenderers, &renderer); }
    void Add(ParticleSystem& particles) { _particles.push_back(&particles); }
    void Remove(ParticleSystem& particles) { Erase(_particles, &particles); }
    void Add(ContactShadow& shadow) { _shadows.push_back(&shadow); }
    void Remove(ContactShadow& shadow) { Erase(_shadows, &shadow); }

    // The renderer that draws icons; it sets and clears itself.
    class IIconPainter
    {
    public:
        virtual ~IIconPainter() = default;
        virtual void PaintIcon(const Model& model, Texture& into, const Material& material, const IconStyle& style) = 0;
    };
    void SetIconPainter(IIconPainter* painter) { _painter = painter; }

private:
    void OnFrameStart() override { _lines.Clear(); }

    template <class T>
    static void Erase(std::vector<T*>& list, T* item)
    {
        // Order is kept so that draws of equal rank come out the same way every run.
        std::erase(list, item);
    }

    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<ParticleSystem*> _particles;
    std::vector<ContactShadow*> _shadows;
    std::vector<Weak<IInterfaceDrawer>> _interfaces;
    brindle::DebugLines _lines;
    IIconPainter* _painter = nullptr;
};

} // namespace brindle
