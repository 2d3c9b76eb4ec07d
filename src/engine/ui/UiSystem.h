#pragma once

#include "engine/Engine.h"
#include "engine/input/Pointer.h"
#include "engine/render/Graphics.h"
#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brindle
{

class Canvas;
class SafeArea;
class SceneObject;

// One step of drawing the interface: triangles, or a mask shape pushed or popped, as the batcher takes them.
struct UiDrawBatch
{
    enum class Kinds
    {
        Draw,
        MaskPush,
        MaskPop,
    };
    Kinds Kind = Kinds::Draw;
    StencilTest Test = StencilTest::Inside;
    std::shared_ptr<brindle::Texture> Texture;
    // Screen pixels, origin bottom left; colours with straight alpha, group alpha applied.
    UiMesh Mesh;
};

struct UiDrawList
{
    std::vector<UiDrawBatch> Batches;

    int TriangleCount() const;
    // Hands every step to the batcher, in order.
    void Submit(Batch2D& batch) const;
};

// The interface: its canvases, their layout pass, pointer hit-testing and what to draw. Installed on the engine
// the first time a canvas needs it.
class UiSystem final : public IEngineService, public ILayoutPass, public IPointerHitTester, public IInterfaceDrawer
{
public:
    // Hit-testers with a higher order are asked first: the interface comes before the world.
    static constexpr int HitTestOrder = 100;
    static constexpr int MaxGlyphPages = 4;

    explicit UiSystem(brindle::Engine& engine, const std::string& fontPath = Font::DefaultPath);
    ~UiSystem() override;

    // The engine's interface, installed now if it has none yet.
    static UiSystem& Of(brindle::Engine& engine);

    brindle::Font& TextFont() { return *_font; }

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Safe areas are kept from their creation to their end, so that the layout pass fits them without searching
    // every screen canvas's tree each frame.
    void Register(SafeArea& safeArea);
    void Unregister(SafeArea& safeArea);
    // Enabled canvases in drawing order.
    std::vector<Canvas*> Canvases() const;
    // The same into a list the caller keeps, which it empties first.
    void Canvases(std::vector<Canvas*>& into) const;

    // The layout pass: fits canvases to the screen and safe area, then lays out their trees.
    void Layout() override;
    // Runs the layout pass now, so that sizes and positions read afterwards are current.
    void ForceLayout() { Layout(); }

    // The topmost interface object that takes the pointer at a screen point: the last drawn whose graphic takes hits
    // there, also at alpha 0, unless a mask clips it or a group above lets hits through.
    std::optional<PointerHit> HitTest(Vector2 screenPosition) override;
    SceneObject* ObjectAt(Vector2 screenPosition);
    // ObjectAt for many points in one walk of the interface: objects[i] answers screenPositions[i].
    void ObjectsAt(std::span<const Vector2> screenPositions, std::span<SceneObject*> objects);

    // Everything to draw this frame, canvases in order, batched by texture and stencil.
    UiDrawList BuildDrawList();
    // Called by the renderer after the cameras.
    void DrawInterface(Batch2D& batch, Vector2Int size) override;

private:
    brindle::Engine& _engine;
    std::unique_ptr<brindle::Font> _font;
    std::vector<Weak<Canvas>> _canvases;
    std::vector<Weak<SafeArea>> _safeAreas;
};

} // namespace brindle
