#pragma once

#include "engine/Engine.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"

#include <memory>
#include <vector>

namespace brindle
{

class Batch2D;
class Camera;
class GlProgram;
class GpuCache;
class Mesh;

// One warm key light from the upper left over a cool ambient that is lighter from above.
struct Lighting
{
    // Towards the light.
    Vector3 Direction = glm::normalize(Vector3{-0.5f, -0.3f, -0.8f});
    Color Key = Color{1.0f, 0.92f, 0.78f};
    float KeyStrength = 0.58f;
    Color Sky = Color{0.50f, 0.54f, 0.66f};
    Color Ground = Color{0.36f, 0.34f, 0.42f};
    Color Shadow = Color::Hex(0x2A2440);
};

// Draws the engine's frame with OpenGL ES 3.0: the cameras that draw into textures, then the others onto the screen
// in depth order (opaque meshes instanced by mesh and material, contact shadows, the transparent pass back to front
// with particles, debug lines), then the interface. Made with its context current; it installs itself as the
// engine's renderer and icon painter.
class Renderer final : public IRenderer, public Trackable, private Graphics::IIconPainter
{
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Null draws onto the window. A target is kept at the engine's screen size.
    void SetScreenTarget(RenderTarget* target) { _screenTarget = target; }
    // On the window: the part of its drawable that shows the screen, in pixels from the bottom left; the bars
    // around it are cleared to Letterbox.
    void SetWindowViewport(Vector2Int drawableSize, Rect viewport);
    Color Letterbox = Color::Hex(0x1B1A26);

    brindle::Lighting Lighting;

    void Render() override;

    struct Stats
    {
        int DrawCalls = 0;
        int Triangles = 0;
    };
    const Stats& LastFrame() const { return _last; }

    // The screen as last drawn, rows from the top. On the window, call it before the frame is presented.
    Image Screenshot();

    struct Instance;
    struct Item;

private:
    void PaintIcon(const Model& model, Texture& into, const Material& material, const IconStyle& style) override;

    void DrawCamera(Camera& camera, Vector2Int surface, Vector2Int origin, bool flip);
    void DrawView(const std::vector<Item>& opaque, std::vector<Item>& transparent, const Matrix4& view,
                  const Matrix4& projection, bool flip, Camera* camera);
    void DrawBatch(const std::vector<const Item*>& batch);
    void DrawShadows(const Matrix4& viewProjection, int layerMaskCamera, Camera& camera);
    void DrawParticles(const class ParticleSystem& system, const Matrix4& view, const Matrix4& viewProjection);
    void DrawLines(const Matrix4& viewProjection, Vector2 viewportSize);
    void UseLitProgram(const Matrix4& viewProjection, bool cut);
    GlProgram& LitCutProgram();
    RenderTarget& TargetFor(const std::shared_ptr<Texture>& texture);

    Engine& _engine;
    Graphics& _graphics;
    Weak<Graphics> _graphicsHandle;
    std::unique_ptr<GpuCache> _cache;
    std::unique_ptr<Batch2D> _batch;
    std::unique_ptr<GlProgram> _lit;
    std::unique_ptr<GlProgram> _litCut;
    GlProgram* _litInUse = nullptr;
    std::unique_ptr<GlProgram> _shadow;
    std::unique_ptr<GlProgram> _sprite;
    std::unique_ptr<GlProgram> _line;
    std::shared_ptr<Mesh> _quad;
    std::shared_ptr<Texture> _dot;
    std::shared_ptr<Material> _defaultMaterial;
    unsigned _instanceBuffer = 0;
    unsigned _streamArray = 0;
    unsigned _streamBuffer = 0;

    RenderTarget* _screenTarget = nullptr;
    Vector2Int _drawable{0};
    Rect _viewport{};
    bool _hasViewport = false;
    std::vector<std::pair<std::weak_ptr<Texture>, std::unique_ptr<RenderTarget>>> _cameraTargets;
    Stats _frame;
    Stats _last;
};

} // namespace brindle
