#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vectors.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace brindle
{

class GpuCache;
class GlProgram;

// A corner of an interface triangle: pixels from the bottom left, texture coordinates from the top left.
struct Vertex2D
{
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

// Where a draw shows, relative to the masks pushed so far.
enum class StencilTest
{
    // Inside every pushed mask (everywhere when there is none).
    Inside,
    // Everywhere but inside the innermost mask: a dimming panel around a spotlight's hole.
    Outside,
    // Regardless of masks.
    Always,
};

enum class Blend2D
{
    Alpha,
    Additive,
};

// Draws the interface: textured, coloured triangles in pixels, batched into as few draw calls as their textures,
// clip rectangles and masks allow. Between Begin and End, draws are kept in order.
class Batch2D
{
public:
    explicit Batch2D(GpuCache& cache);
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;
    ~Batch2D();

    // Draws onto the bound frame's viewport at origin with the given size in pixels. flipY for render targets,
    // which hold their rows from the top.
    void Begin(Vector2Int origin, Vector2Int size, bool flipY);
    void End();

    // Three indices a triangle; a null texture is plain white.
    void Draw(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
              const Texture* texture = nullptr, StencilTest test = StencilTest::Inside, Blend2D blend = Blend2D::Alpha);
    // uv is the part of the texture, from its top left.
    void DrawRect(const Rect& rect, Color tint, const Texture* texture = nullptr, Rect uv = {0.0f, 0.0f, 1.0f, 1.0f},
                  StencilTest test = StencilTest::Inside);

    // Clips to the rectangle and to the ones pushed before it.
    void PushClip(const Rect& rect);
    void PopClip();
    // Marks a shape, where a texture's alpha is above one half; later draws test against it. Masks nest.
    void PushMask(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                  const Texture* texture = nullptr);
    void PopMask();
    int MaskDepth() const { return int(_masks.size()); }

    // Since Begin.
    int DrawCalls() const { return _draws; }
    int Triangles() const { return _triangles; }

private:
    struct State
    {
        const Texture* Source = nullptr;
        StencilTest Test = StencilTest::Inside;
        Blend2D Mode = Blend2D::Alpha;
        bool operator==(const State&) const = default;
    };
    struct Mask
    {
        std::vector<Vertex2D> Vertices;
        std::vector<std::uint32_t> Indices;
        const Texture* Source;
    };

    void Flush();
    // uv, when given, stands for every vertex's own.
    void Append(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                std::optional<Vector2> uv = std::nullopt);
    void ApplyClip();
    void ApplyStencil(StencilTest test);
    void DrawMask(const Mask& mask, bool add);

    GpuCache& _cache;
    std::unique_ptr<GlProgram> _program;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    struct Packed
    {
        float X, Y, U, V;
        std::uint8_t Rgba[4];
    };
    std::vector<Packed> _vertices;
    std::vector<std::uint32_t> _indices;
    State _state;
    std::vector<Rect> _clips;
    std::vector<Mask> _masks;
    Vector2Int _origin{0};
    Vector2Int _size{1};
    bool _flipY = false;
    bool _begun = false;
    int _draws = 0;
    int _triangles = 0;
};

} // namespace brindle
