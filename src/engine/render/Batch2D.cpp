/*
 * Collects interface triangles in memory and sends them to OpenGL ES in batches. Draw appends
 * while texture, stencil test and blend mode stay the same; a change of these, of the clip or of
 * the masks flushes first, so that waiting triangles are drawn under the state they were made for.
 * Masks nest by counting in the stencil buffer: a pixel holds how many pushed masks contain it,
 * from the outermost inwards. Begin binds the program and later steps rely on it, so other code
 * must leave it bound until End.
 */
#include "engine/render/Batch2D.h"

#include "engine/render/GlResources.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brindle
{
namespace
{

// uToClip holds a scale in xy and an offset in zw, which take pixels to clip space.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uToClip;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
}
)";

// A cut of -1 discards nothing, as alpha is not negative. Masks use 0.5, which also drops an alpha
// of exactly 0.5.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform float uAlphaCut;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main()
{
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a <= uAlphaCut)
        discard;
    outColor = color;
}
)";

std::uint8_t Byte(float value)
{
    // Adding 0.5 rounds to nearest: 0.25 gives 64.25 and so 64, and 1 gives 255.5 and so 255.
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The overlap, of zero size when there is none.
Rect Intersect(const Rect& a, const Rect& b)
{
    const Vector2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    // Raising high to low prevents negative sizes: spans 0 to 10 and 20 to 30 give low 20 and high
    // 10, which becomes 20 to 20.
    return Rect::FromMinMax(low, glm::max(high, low));
}

} // namespace

Batch2D::Batch2D(GpuCache& cache) : _cache(cache)
{
    _program = std::make_unique<GlProgram>(VertexShader, FragmentShader, "interface");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array records the attribute layout and the index buffer binding, so it is bound
    // first and released before anything else can alter it.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto stride = GLsizei(sizeof(Packed));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Packed, X)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Packed, U)));
    glEnableVertexAttribArray(2);
    // Normalised, so the shader sees a byte of 255 as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Packed, Rgba)));
    glBindVertexArray(0);
}

Batch2D::~Batch2D()
{
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Batch2D::Begin(Vector2Int origin, Vector2Int size, bool flipY)
{
    if (_begun)
        throw std::logic_error("Interface drawing began twice without ending");
    _begun = true;
    _origin = origin;
    // At least 1, since the scale below divides by it.
    _size = glm::max(size, Vector2Int{1});
    _flipY = flipY;
    _draws = _triangles = 0;
    _clips.clear();
    _masks.clear();
    _state = {};

    glViewport(_origin.x, _origin.y, _size.x, _size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Scissor and stencil mask both limit glClear, so they are reset before the stencil is
    // cleared. The viewport does not limit it: the whole stencil buffer is cleared.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    _program->Use();
    const float flip = _flipY ? -1.0f : 1.0f;
    // For a height of 600, y runs from -1 at 0 to 1 at 600; flipped, the scale is -2/600 and the
    // offset 1, so it runs from 1 to -1.
    glUniform4f(_program->Uniform("uToClip"), 2.0f / float(_size.x), flip * 2.0f / float(_size.y), -1.0f, -flip);
    glUniform1i(_program->Uniform("uTexture"), 0);
    glUniform1f(_program->Uniform("uAlphaCut"), -1.0f);
    ApplyStencil(StencilTest::Inside);
}

// Clips and masks still pushed are forgotten by the next Begin. Depth testing, depth writes and
// culling stay off.
void Batch2D::End()
{
    if (!_begun)
        return;
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    _begun = false;
}

// The texture is kept by pointer and later Draws look at it again, so it must live until End. The
// checks come before any change, so a call that throws leaves the batch as it was.
void Batch2D::Draw(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices, const Texture* texture,
                   StencilTest test, Blend2D blend)
{
    if (!_begun)
        throw std::logic_error("Interface drawing outside Begin and End");
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("Interface triangles need three indices each");
    // Once offset by Append, an index beyond this shape could pick a corner of another one.
    for (std::uint32_t index : indices)
        if (index >= vertices.size())
            throw std::invalid_argument("An interface triangle uses a corner that it does not have");
    if (indices.empty())
        return;
    State next{texture, test, blend};
    const bool sameState = test == _state.Test && blend == _state.Mode;
    std::optional<Vector2> solid;
    if (!texture && _state.Source && _state.Source->SolidPoint && sameState)
    {
        // A plain shape joins the texture before it, sampled where that is white.
        next.Source = _state.Source;
        // Makes plain, textured, plain with one such texture a single draw call instead of three.
        solid = _state.Source->SolidPoint;
    }
    else if (texture && texture->SolidPoint && !_state.Source && sameState)
    {
        // The plain shapes waiting join this texture likewise.
        for (Packed& v : _vertices)
        {
            v.U = texture->SolidPoint->x;
            v.V = texture->SolidPoint->y;
        }
        _state.Source = texture;
    }
    if (!(next == _state))
    {
        // Flush draws with _state, so the new state is stored afterwards.
        Flush();
        _state = next;
    }
    Append(vertices, indices, solid);
}

void Batch2D::DrawRect(const Rect& rect, Color tint, const Texture* texture, Rect uv, StencilTest test)
{
    // Positions count upwards and texture rows downwards, so the lower corners take uv.Y +
    // uv.Height.
    const Vertex2D corners[4] = {
        {{rect.X, rect.Y}, {uv.X, uv.Y + uv.Height}, tint},
        {{rect.X, rect.Y + rect.Height}, {uv.X, uv.Y}, tint},
        {{rect.X + rect.Width, rect.Y + rect.Height}, {uv.X + uv.Width, uv.Y}, tint},
        {{rect.X + rect.Width, rect.Y}, {uv.X + uv.Width, uv.Y + uv.Height}, tint},
    };
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    Draw(corners, indices, texture, test);
}

void Batch2D::Append(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                     std::optional<Vector2> uv)
{
    // Read before the corners are added: with 4 waiting, this shape's index 2 becomes 6.
    const auto base = std::uint32_t(_vertices.size());
    for (const Vertex2D& v : vertices)
        _vertices.push_back({v.Position.x,
                             v.Position.y,
                             uv ? uv->x : v.Uv.x,
                             uv ? uv->y : v.Uv.y,
                             {Byte(v.Tint.R), Byte(v.Tint.G), Byte(v.Tint.B), Byte(v.Tint.A)}});
    for (std::uint32_t index : indices)
        _indices.push_back(base + index);
}

void Batch2D::Flush()
{
    if (_indices.empty())
        return;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Packed)), _vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _cache.Upload(_state.Source));
    // Alpha has its own factors. Additive leaves the target's alpha alone; otherwise coverage
    // builds up, so 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (_state.Mode == Blend2D::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ApplyStencil(_state.Test);
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_draws;
    _triangles += int(_indices.size() / 3);
    _vertices.clear();
    _indices.clear();
}

void Batch2D::ApplyClip()
{
    if (_clips.empty())
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& clip = _clips.back();
    // Rounded outwards, so a partly covered pixel is kept: X 10.2 with Width 5.5 ends at 15.7 and
    // spans pixels 10 to 16.
    const int x0 = int(std::floor(clip.X)), x1 = int(std::ceil(clip.X + clip.Width));
    const int y0 = int(std::floor(clip.Y)), y1 = int(std::ceil(clip.Y + clip.Height));
    // glScissor counts from the bottom of the target. With a height of 600, a clip from 100 to 200
    // starts at 400 when flipped.
    const int y = _flipY ? _size.y - y1 : y0;
    glEnable(GL_SCISSOR_TEST);
    glScissor(_origin.x + x0, _origin.y + y, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void Batch2D::PushClip(const Rect& rect)
{
    Flush();
    // The last entry already includes the ones before it, so one intersection is enough.
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
    ApplyClip();
}

void Batch2D::PopClip()
{
    if (_clips.empty())
        throw std::logic_error("An interface clip was popped that was never pushed");
    Flush();
    _clips.pop_back();
    ApplyClip();
}

// With two masks pushed, the inner one holds 2, the rest of the outer one 1 and other pixels 0.
// Inside asks for 2, Outside for anything else. With no mask, Outside must pass everywhere, as
// "not 0" would hide it.
void Batch2D::ApplyStencil(StencilTest test)
{
    const auto depth = GLint(_masks.size());
    // Undoes the counting that DrawMask may have left set.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    switch (test)
    {
    case StencilTest::Inside: glStencilFunc(GL_EQUAL, depth, 0xFF); break;
    case StencilTest::Outside: glStencilFunc(depth == 0 ? GL_ALWAYS : GL_NOTEQUAL, depth, 0xFF); break;
    case StencilTest::Always: glStencilFunc(GL_ALWAYS, 0, 0xFF); break;
    }
}

// Needs empty vertex and index lists, so callers flush first, and _masks must not contain the mask
// itself. Pushing a second mask turns 1 into 2 and popping it turns 2 back into 1. The equality
// test counts a pixel once even where the mask's triangles overlap. The clip limits both passes,
// so it must be the same for the push and the pop.
void Batch2D::DrawMask(const Mask& mask, bool add)
{
    // The mask's own shape is drawn into the stencil only, within the masks around it.
    const auto depth = GLint(_masks.size());
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, add ? depth : depth + 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, add ? GL_INCR : GL_DECR);
    glUniform1f(_program->Uniform("uAlphaCut"), 0.5f);
    // The tint's alpha counts towards the cut; its colour is never written.
    for (const Vertex2D& v : mask.Vertices)
        _vertices.push_back({v.Position.x, v.Position.y, v.Uv.x, v.Uv.y, {255, 255, 255, Byte(v.Tint.A)}});
    _indices = mask.Indices;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Packed)), _vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _cache.Upload(mask.Source));
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_draws;
    _triangles += int(_indices.size() / 3);
    _vertices.clear();
    _indices.clear();
    glUniform1f(_program->Uniform("uAlphaCut"), -1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Batch2D::PushMask(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                       const Texture* texture)
{
    if (!_begun)
        throw std::logic_error("Interface drawing outside Begin and End");
    for (std::uint32_t index : indices)
        if (index >= vertices.size())
            throw std::invalid_argument("An interface mask uses a corner that it does not have");
    // The count has to fit the stencil's eight bits, where 255 is the highest value.
    if (_masks.size() >= 255)
        throw std::logic_error("Interface masks nest more than 255 deep");
    Flush();
    // The shape is copied because PopMask draws it again. The texture is not, so it must live
    // until then.
    Mask mask{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, texture};
    DrawMask(mask, true);
    _masks.push_back(std::move(mask));
}

void Batch2D::PopMask()
{
    if (_masks.empty())
        throw std::logic_error("An interface mask was popped that was never pushed");
    Flush();
    Mask mask = std::move(_masks.back());
    // Removed before drawing, so that DrawMask sees the same depth as it did for the push.
    _masks.pop_back();
    DrawMask(mask, false);
}

} // namespace brindle
