/*
 * Turns the scene's cameras, meshes, shadows, particles and interface into GL calls once a frame.
 * Render first draws the cameras that have a texture target, then those of the screen, then the
 * interface over them. DrawCamera sorts what a camera sees into opaque and transparent items, and
 * DrawView groups the items into instanced calls, which DrawBatch sends. PaintIcon feeds the same
 * DrawView from a model instead of a scene. The passes share GL state, the instance and stream
 * buffers and the lit program in use, so each sets what it relies on and their order matters. All
 * of it needs a current GL context.
 */
#include "engine/render/Renderer.h"

#include "engine/math/Rotation.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <map>
#include <optional>

namespace brindle
{
namespace
{

// Locations 0 to 4 come from the mesh and 5 to 13 from the instance, in the order of the fields of
// Renderer::Instance. A vertex whose aSlot is 0 keeps its own colour, while 1, 2 or 3 takes that
// colour slot of the instance, and the tint multiplies either.
constexpr const char* LitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aSlot;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aParams;
layout(location = 11) in vec4 aSlot1;
layout(location = 12) in vec4 aSlot2;
layout(location = 13) in vec4 aSlot3;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
void main()
{
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactors are the inverse's transpose times the determinant, whose size normalising drops and whose sign
    // keeps a mirrored part's normals outside: no inverse for every vertex.
    mat3 m = mat3(model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = sign(dot(m[0], cofactors[0])) * (cofactors * aNormal);
    vec4 base = aSlot < 0.5 ? aColor : aSlot < 1.5 ? aSlot1 : aSlot < 2.5 ? aSlot2 : aSlot3;
    vColor = base * aTint;
    vUv = aUv;
    vWorld = world.xyz;
    vParams = aParams.xy;
    gl_Position = uViewProjection * world;
}
)";

// After "#version 300 es" and, for the parts that fill only up to a share of u (progress bars), "#define CUT". Without
// a discard the software renderer tests depth before shading, which spares it whatever is hidden.
constexpr const char* LitFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uLit;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
out vec4 outColor;
void main()
{
#ifdef CUT
    if (vUv.x > vParams.x)
        discard;
#endif
    vec4 albedo = vColor * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    float up = -n.z;
    vec3 ambient = mix(uGround, uSky, up * 0.5 + 0.5);
    // Wrapped so that the light rolls softly round a rounded edge instead of cutting off.
    float wrap = clamp((dot(n, uLightDirection) + 0.35) / 1.35, 0.0, 1.0);
    // Sides darken a little towards the ground, which seats things on the floor.
    float nearGround = clamp(-vWorld.z / 0.45, 0.0, 1.0);
    float occlusion = mix(mix(0.8, 1.0, nearGround), 1.0, clamp(up, 0.0, 1.0));
    vec3 lit = albedo.rgb * (ambient + uKey * wrap) * occlusion;
    vec3 color = mix(lit, albedo.rgb, max(vParams.y, 1.0 - uLit));
    outColor = vec4(color, albedo.a);
}
)";

// The quad's corners lie at 0.5, so doubling them puts the edges at 1 and lets the fragment shader
// measure its fade from the centre. The shape is added in world axes, so a shadow does not turn
// with its object.
constexpr const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 aPlace;
layout(location = 6) in vec4 aShape;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main()
{
    vCorner = aPosition.xy * 2.0;
    vOpacity = aShape.z;
    vec3 world = aPlace.xyz + vec3(aPosition.xy * aShape.xy, 0.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Full strength up to a quarter of the way out and nothing from 1 on, so the quad's corners, at
// about 1.41, stay invisible.
constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uShadow;
in vec2 vCorner;
in float vOpacity;
out vec4 outColor;
void main()
{
    float d = length(vCorner);
    float fade = 1.0 - smoothstep(0.25, 1.0, d);
    outColor = vec4(uShadow, vOpacity * fade);
}
)";

// Positions arrive in world space already, as DrawParticles places every corner on the CPU.
constexpr const char* SpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* SpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main()
{
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// Positions arrive in clip space with their own w, because DrawLines widens the lines after
// projecting them.
constexpr const char* LineVertex = R"(#version 300 es
layout(location = 0) in vec4 aClip;
layout(location = 2) in vec4 aColor;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = aClip;
}
)";

constexpr const char* LineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main()
{
    outColor = vColor;
}
)";

// The layout is given to GL by offsetof in DrawParticles. Colours are bytes there, which GL turns
// back into 0 to 1.
struct SpriteVertexData
{
    float Position[3];
    float Uv[2];
    std::uint8_t Color[4];
};

struct LineVertexData
{
    float Clip[4];
    float Pad[2];
    std::uint8_t Color[4];
};

// Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first, so
// a tint brighter than 1 becomes 255 instead of wrapping round.
std::uint8_t Byte(float value)
{
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Put(float* out, const Color& c)
{
    out[0] = c.R;
    out[1] = c.G;
    out[2] = c.B;
    out[3] = c.A;
}

// What counts is whether the first is set, not its value: an override of 0 or black still beats
// the material.
template <class T>
std::optional<T> Either(std::optional<T> first, std::optional<T> second)
{
    return first ? first : second;
}

// A soft round dot for particles that have no texture of their own.
std::shared_ptr<Texture> MakeDot()
{
    constexpr int size = 64;
    std::vector<std::uint8_t> pixels(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Measured at pixel centres and scaled to -1 to 1, so the dot is symmetric: column 0
            // lies at -0.984 and column 63 at 0.984.
            const float dx = (float(x) + 0.5f) / size * 2.0f - 1.0f, dy = (float(y) + 0.5f) / size * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Solid out to 0.75 of the radius, then falling to nothing at 1: a distance of 0.875
            // gives 0.5.
            const float alpha = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
            std::uint8_t* p = &pixels[std::size_t(y * size + x) * 4];
            // White even where it is clear, so that filtering at the rim blends no dark colour in
            // and the particle's tint shows as it is.
            p[0] = p[1] = p[2] = 255;
            p[3] = Byte(alpha);
        }
    Image image{size, size, std::move(pixels)};
    return Texture::FromImage(std::move(image));
}

} // namespace

// What one renderer sends to the GPU per instance.
struct Renderer::Instance
{
    // Column by column, as glm stores it, since the vertex shader rebuilds the matrix from four
    // column attributes.
    float Model[16];
    float Tint[4];
    // The share of u to fill, then the emission. The last two are set to 0 and only fill up the
    // vec4.
    float Params[4];
    float Slots[3][4];
};
// DrawBatch describes the struct as nine vec4 attributes of 16 bytes each, so a new field or
// padding would shift what the shader reads. Change this, the loop there and the shader's inputs
// together.
static_assert(sizeof(Renderer::Instance) == 36 * sizeof(float));

// The pointers are borrowed from the scene or the model, so an item must not outlive the draw it
// was made for.
struct Renderer::Item
{
    // Null for a particle system, so Particles must be checked before the shape is used.
    const Mesh* Shape;
    const Material* Surface;
    const Texture* Picture;
    Instance Data;
    // Along the view, for the transparent pass.
    float Depth;
    // Set for a particle system in the transparent pass instead of a mesh.
    const ParticleSystem* Particles = nullptr;
    // Where it lies in the world, when known: pictures that do not cross on the screen may share a call.
    std::optional<Bounds> Reach;
};

namespace
{

// Values set on the object win over the material's, one property at a time, so an object can
// change its tint and still take its fill from the material. Depth and Reach are left for the
// caller.
Renderer::Item MakeItem(const Mesh& mesh, const Material& material, const PropertyBlock& overrides,
                        const Matrix4& model)
{
    Renderer::Item item{&mesh, &material, nullptr, {}, 0.0f};
    std::memcpy(item.Data.Model, glm::value_ptr(model), sizeof item.Data.Model);
    const Color tint = Either(overrides.GetColor("_Color"), material.GetColor("_Color")).value_or(Color{});
    Put(item.Data.Tint, tint);
    item.Data.Params[0] = Either(overrides.GetFloat("_Fill"), material.GetFloat("_Fill")).value_or(1.0f);
    // A fill of 1 must show u = 1 exactly.
    if (item.Data.Params[0] >= 1.0f)
        item.Data.Params[0] = 2.0f;
    // At 1 the fragment shader shows the plain colour without light, at 0 the fully lit one, and
    // values between mix the two.
    item.Data.Params[1] = Either(overrides.GetFloat("_Emission"), material.GetFloat("_Emission")).value_or(0.0f);
    item.Data.Params[2] = item.Data.Params[3] = 0.0f;
    for (int s = 0; s < 3; ++s)
    {
        Color slot{};
        // A mesh may name fewer than three slots, and the rest get the default colour. Names after
        // the third are not read, as the instance has no room for them.
        if (std::size_t(s) < mesh.ColorSlotNames().size())
        {
            const std::string& name = mesh.ColorSlotNames()[std::size_t(s)];
            slot = Either(overrides.GetColor(name), material.GetColor(name)).value_or(Color{});
        }
        Put(item.Data.Slots[s], slot);
    }
    // The item keeps a bare pointer, which stays null when neither the object nor the material has
    // a texture.
    const std::shared_ptr<Texture>& own = overrides.GetTexture("_Texture");
    item.Picture = own ? own.get() : material.GetTexture("_Texture").get();
    return item;
}

// Judged by blend mode and tint alone. A tint alpha of 0.5 moves an object with an opaque material
// to the blended pass, but alpha in the texture, the vertices or the colour slots does not.
bool IsTransparent(const Renderer::Item& item)
{
    return item.Surface->Blend != BlendMode::Opaque || item.Data.Tint[3] < 0.999f;
}

// Whether the item fills only up to a share of u, which its shader cuts.
bool Cuts(const Renderer::Item& item)
{
    // MakeItem turns a full fill into 2, so 0.4 cuts and a whole part does not, which keeps whole
    // parts on the program without a discard.
    return item.Data.Params[0] <= 1.0f;
}

// What a box covers of the screen, in the view's clip coordinates: x and y low, then x and y high.
Vector4 ScreenReach(const Bounds& bounds, const Matrix4& viewProjection)
{
    // Both start at the opposite extreme, so the first corner sets them.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner)
    {
        // Each bit of the counter picks a side on one axis: corner 5 is binary 101, which gives
        // +x, -y, +z.
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector4 clip = viewProjection * Vector4(bounds.Center + sign * bounds.Extents, 1.0f);
        // The floor under w keeps a corner in the camera's own plane from dividing by zero.
        const Vector2 at = Vector2(clip) / std::max(std::abs(clip.w), 1e-6f);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low.x, low.y, high.x, high.y};
}

bool Cross(const Vector4& a, const Vector4& b)
{
    // Strict comparisons, so boxes that only share an edge do not cross: one from 0 to 0.5 and
    // another from 0.5 to 1 are apart.
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// Pictures are small meshes that each sign or bubble may make for itself: equal ones are drawn as one.
bool SameShape(const Mesh& a, const Mesh& b)
{
    if (&a == &b)
        return true;
    // The size check comes first and bounds the cost, since this runs for many pairs. Larger
    // meshes match only when they are the same object.
    return a.Positions().size() <= 16 && a.Positions() == b.Positions() && a.Indices() == b.Indices() &&
           a.Normals() == b.Normals() && a.Uvs() == b.Uvs() && a.Colors() == b.Colors() &&
           a.ColorSlots() == b.ColorSlots() && a.ColorSlotNames() == b.ColorSlotNames();
}

// Whether two items of the transparent pass would be drawn alike, so that one call can draw both.
bool DrawnAlike(const Renderer::Item& a, const Renderer::Item& b)
{
    // Whatever a call sets once from its first item has to agree here. Tint, slots and transform
    // may differ, as each instance carries its own.
    return a.Picture == b.Picture && SameShape(*a.Shape, *b.Shape) && a.Surface->Blend == b.Surface->Blend &&
           a.Surface->Lit == b.Surface->Lit && a.Surface->DoubleSided == b.Surface->DoubleSided &&
           a.Surface->Order == b.Surface->Order && Cuts(a) == Cuts(b);
}

// The calls of the transparent pass, back to front. A picture joins the last call of pictures drawn alike when none
// of what would then be drawn after it instead of before crosses it on the screen, so the picture shows the same; a
// mesh that lays down its depth, a particle system or something of unknown place keeps a call of its own.
std::vector<std::vector<const Renderer::Item*>> TransparentCalls(const std::vector<Renderer::Item>& sorted,
                                                                 const Matrix4& viewProjection)
{
    std::vector<std::vector<const Renderer::Item*>> calls;
    // Runs in step with calls: the screen boxes of call c, one for each picture in it.
    std::vector<std::vector<Vector4>> reaches;
    for (const Renderer::Item& item : sorted)
    {
        const bool picture = !item.Particles && item.Reach && item.Shape->IsFlat();
        const Vector4 reach = picture ? ScreenReach(*item.Reach, viewProjection) : Vector4{};
        bool joined = false;
        // Walks from the newest call to the oldest, and not at all for anything but a picture.
        // Take A, B and C from far to near, with A and C alike: C passes B if their boxes are
        // apart and joins A, so it is drawn before B. If C crosses B the walk stops there and C
        // starts a new call.
        for (std::size_t c = calls.size(); picture && c-- > 0;)
        {
            const Renderer::Item& first = *calls[c].front();
            // Asked before the crossing test, because a picture may cross those it joins: it is
            // appended after them, and instances are drawn in order.
            if (!first.Particles && first.Reach && first.Shape->IsFlat() && DrawnAlike(first, item))
            {
                calls[c].push_back(&item);
                reaches[c].push_back(reach);
                joined = true;
                break;
            }
            // Nothing may be moved ahead of a call whose place is unknown, so such a call ends the
            // search too.
            if (!first.Reach || first.Particles ||
                std::any_of(reaches[c].begin(), reaches[c].end(), [&](const Vector4& r) { return Cross(r, reach); }))
                break;
        }
        if (joined)
            continue;
        calls.push_back({&item});
        // Meshes with depth record their box as well, so later pictures can be moved past them.
        // The empty box stands only for items that the check above stops at before reading it.
        reaches.push_back({item.Reach && !item.Particles ? ScreenReach(*item.Reach, viewProjection) : Vector4{}});
    }
    return calls;
}

} // namespace

// Registers itself with the engine and the graphics service last, once everything they might call
// on exists.
Renderer::Renderer(Engine& engine) : _engine(engine), _graphics(Graphics::Of(engine)), _graphicsHandle(&_graphics)
{
    // The cache comes first because the batch is built on it.
    _cache = std::make_unique<GpuCache>();
    _batch = std::make_unique<Batch2D>(*_cache);
    // GLSL wants the version on the very first line, so it is put in front here, which also leaves
    // room for a define between it and the shared source.
    _lit = std::make_unique<GlProgram>(LitVertex, std::string("#version 300 es\n") + LitFragment, "lit");
    // The cut, particle and debug line programs are built when first drawn with: on a software renderer every
    // program costs a launch tens of milliseconds, and the loading screen needs none of them.
    _shadow = std::make_unique<GlProgram>(ShadowVertex, ShadowFragment, "contact shadow");
    glGenBuffers(1, &_instanceBuffer);
    glGenVertexArrays(1, &_streamArray);
    glGenBuffers(1, &_streamBuffer);

    _quad = std::make_shared<Mesh>();
    // One unit wide, so a shadow's size scales it directly. The corners run clockwise seen with y
    // up, which is the front side DrawView sets for an unflipped picture.
    _quad->SetPositions({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    _quad->SetIndices({0, 1, 2, 0, 2, 3});
    _dot = MakeDot();
    _defaultMaterial = std::make_shared<Material>("Default");
    CheckGl("setting up the renderer");

    engine.SetRenderer(Weak<IRenderer>(this));
    _graphics.SetIconPainter(this);
}

Renderer::~Renderer()
{
    // The engine may have gone first, and its services with it.
    if (Graphics* graphics = _graphicsHandle.Get())
        graphics->SetIconPainter(nullptr);
    // Deletes the targets' GL objects while the rest of the renderer still stands.
    _cameraTargets.clear();
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_streamArray);
    glDeleteBuffers(1, &_streamBuffer);
}

// The drawable is the whole window and the viewport the part the game fills. Only the viewport's
// corner is used for placing, as the size comes from the engine's screen.
void Renderer::SetWindowViewport(Vector2Int drawableSize, Rect viewport)
{
    _drawable = drawableSize;
    _viewport = viewport;
    _hasViewport = true;
}

// Finds a texture's target by identity. The target lies behind its own pointer, so the reference
// stays good when the list grows.
RenderTarget& Renderer::TargetFor(const std::shared_ptr<Texture>& texture)
{
    std::erase_if(_cameraTargets, [](const auto& entry) { return entry.first.expired(); });
    for (auto& [owner, target] : _cameraTargets)
        if (owner.lock() == texture)
        {
            if (target->Size() != texture->Size())
                target->Resize(texture->Size());
            return *target;
        }
    _cameraTargets.emplace_back(texture, std::make_unique<RenderTarget>(texture));
    return *_cameraTargets.back().second;
}

void Renderer::Render()
{
    _frame = {};
    const std::vector<Camera*> cameras = _graphics.Cameras();

    // Cameras that draw into textures go first, so that the screen can show what they drew this frame.
    for (Camera* camera : cameras)
        if (camera->Target)
        {
            RenderTarget& target = TargetFor(camera->Target);
            target.Bind();
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            // A clear obeys the scissor rectangle, so one left on would keep part of the old
            // picture.
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            DrawCamera(*camera, target.Size(), {0, 0}, true);
            target.Resolve();
        }

    const Vector2Int screen = _engine.Screen().Size;
    Vector2Int origin{0};
    // Targets are drawn upside down so that their first row in memory is the picture's top. The
    // window is drawn upright.
    bool flip = false;
    if (_screenTarget)
    {
        if (_screenTarget->Size() != screen)
            _screenTarget->Resize(screen);
        _screenTarget->Bind();
        flip = true;
    }
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (_hasViewport)
        {
            // The whole window is cleared first, which paints the bars, and the game's part is
            // then cleared again below.
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, _drawable.x, _drawable.y);
            glClearColor(Letterbox.R, Letterbox.G, Letterbox.B, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            origin = {int(std::lround(_viewport.X)), int(std::lround(_viewport.Y))};
        }
    }
    // Whatever no camera covers is black, as on a phone.
    glDisable(GL_SCISSOR_TEST);
    glViewport(origin.x, origin.y, screen.x, screen.y);
    glEnable(GL_SCISSOR_TEST);
    // The viewport does not limit a clear, only the scissor does. Without it the black would cover
    // the bars.
    glScissor(origin.x, origin.y, screen.x, screen.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Clears also obey the write masks, so both are opened in case an earlier pass left them
    // closed.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    for (Camera* camera : cameras)
        if (!camera->Target)
            DrawCamera(*camera, screen, origin, flip);

    // Comes after all the cameras, so the interface lies over the world.
    _batch->Begin(origin, screen, flip);
    for (IInterfaceDrawer* drawer : _graphics.Interfaces())
        drawer->DrawInterface(*_batch, screen);
    _batch->End();
    _frame.DrawCalls += _batch->DrawCalls();
    _frame.Triangles += _batch->Triangles();

    // Until this copy the screen target's texture still shows the frame before.
    if (_screenTarget)
        _screenTarget->Resolve();
    _cache->EndFrame();
    CheckGl("drawing a frame");
    // Readers of the last frame's counts get a finished frame and never one half counted.
    _last = _frame;
}

void Renderer::DrawCamera(Camera& camera, Vector2Int surface, Vector2Int origin, bool flip)
{
    const Rect pixels = camera.PixelRect();
    const int x = int(std::lround(pixels.X)), w = int(std::lround(pixels.Width));
    const int h = int(std::lround(pixels.Height));
    // Camera rectangles count from the bottom, while a flipped surface has its top row first. With
    // a surface 100 high, a rectangle at 10 that is 30 high starts at 100 - 10 - 30 = 60.
    const int y = flip ? surface.y - int(std::lround(pixels.Y)) - h : int(std::lround(pixels.Y));
    // A camera squeezed to nothing neither clears nor draws.
    if (w <= 0 || h <= 0)
        return;
    glViewport(origin.x + x, origin.y + y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x + x, origin.y + y, w, h);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The colour case clears depth too. Clearing depth alone keeps the picture of the cameras
    // before and draws over it, and any other setting keeps both.
    if (camera.Clear == CameraClear::Color)
    {
        glClearColor(camera.Background.R, camera.Background.G, camera.Background.B, camera.Background.A);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    else if (camera.Clear == CameraClear::Depth)
        glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    std::vector<Item> opaque, transparent;
    const Matrix4 view = camera.ViewMatrix();
    const Frustum frustum = camera.ViewFrustum();
    // Pixels of the viewport a world unit spans: at the camera's distance for a perspective one.
    const float unitPixels = camera.Orthographic
                                 ? float(h) / (2.0f * std::max(camera.OrthographicSize, 1e-6f))
                                 : float(h) / (2.0f * std::tan(glm::radians(camera.FieldOfView) * 0.5f));
    for (MeshRenderer* renderer : _graphics.MeshRenderers())
    {
        const std::shared_ptr<Mesh>& mesh = renderer->Mesh();
        if (!mesh || mesh->TriangleCount() == 0 || !camera.Sees(renderer->Object().Layer()))
            continue;
        const Bounds& bounds = renderer->WorldBounds();
        if (frustum.Outside(bounds))
            continue;
        const Material& material = renderer->Material() ? *renderer->Material() : *_defaultMaterial;
        const Matrix4& model = renderer->Object().LocalToWorld();
        // Seen small, a mesh is drawn in its lightest form that looks the same.
        const float stretch =
            std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        // The view looks along +z. The floor keeps the division below finite for a mesh centred on
        // or behind the camera, which then counts as very near and large.
        const float depth = camera.Orthographic ? 1.0f : std::max((view * Vector4(bounds.Center, 1.0f)).z, 1e-3f);
        // The argument is how many pixels one unit of the mesh covers. A viewport 600 high with an
        // orthographic size of 3 gives 100 pixels a unit, and an object scaled by 2 gives 200. A
        // perspective camera also divides by the distance, so the same mesh asks for less when far
        // away.
        const Mesh& shown = mesh->ForScale(unitPixels * stretch / depth);
        Item item = MakeItem(shown, material, renderer->Overrides(), model);
        if (IsTransparent(item))
        {
            // Sorted by the centre of its box, one depth for the whole mesh.
            item.Depth = (view * Vector4(bounds.Center, 1.0f)).z;
            item.Reach = bounds;
            transparent.push_back(item);
        }
        else
            opaque.push_back(item);
    }
    // Particle systems always go to the blended pass and are not tested against the frustum. They
    // carry no Reach, so no picture is moved past them.
    for (ParticleSystem* system : _graphics.Particles())
        if (system->Count() > 0 && camera.Sees(system->Object().Layer()))
        {
            Item item{nullptr, system->Material ? system->Material.get() : _defaultMaterial.get(), nullptr, {}, 0.0f,
                      system};
            // The whole system sorts at its object's position, even when its particles live in
            // world space and have drifted away.
            item.Depth = (view * Vector4(system->Object().Position(), 1.0f)).z;
            transparent.push_back(item);
        }

    Matrix4 projection = camera.ProjectionMatrix();
    // Gets the unflipped projection, since DrawView does the flip itself. The lines below are
    // flipped separately for that reason.
    DrawView(opaque, transparent, view, projection, flip, &camera);
    if (camera.ShowsDebugLines && !_graphics.Lines().Segments().empty())
    {
        Matrix4 flipped = projection;
        if (flip)
            flipped = glm::scale(Matrix4(1.0f), Vector3{1.0f, -1.0f, 1.0f}) * projection;
        DrawLines(flipped * view, Vector2(float(w), float(h)));
    }
}

GlProgram& Renderer::LitCutProgram()
{
    // The define has to follow the version line and come before the shared source that tests it.
    if (!_litCut)
        _litCut = std::make_unique<GlProgram>(LitVertex, std::string("#version 300 es\n#define CUT\n") + LitFragment,
                                              "lit and cut");
    return *_litCut;
}

// Uniforms belong to a program, so all of them are sent again at each switch and for each view.
void Renderer::UseLitProgram(const Matrix4& viewProjection, bool cut)
{
    GlProgram& program = cut ? LitCutProgram() : *_lit;
    // DrawBatch sets its own uniform through this pointer, so it must name the program that is
    // bound.
    _litInUse = &program;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Points towards the light, as a surface facing this way is the brightest. It must not be
    // zero, which cannot be normalised.
    const Vector3 light = glm::normalize(Lighting.Direction);
    glUniform3f(program.Uniform("uLightDirection"), light.x, light.y, light.z);
    const Color key = Lighting.Key;
    glUniform3f(program.Uniform("uKey"), key.R * Lighting.KeyStrength, key.G * Lighting.KeyStrength,
                key.B * Lighting.KeyStrength);
    glUniform3f(program.Uniform("uSky"), Lighting.Sky.R, Lighting.Sky.G, Lighting.Sky.B);
    glUniform3f(program.Uniform("uGround"), Lighting.Ground.R, Lighting.Ground.G, Lighting.Ground.B);
    glUniform1i(program.Uniform("uTexture"), 0);
}

// Draws one view in the order opaque, contact shadows, transparent, into whatever framebuffer and
// viewport are set. A null camera, as for icons, leaves the shadows out. The transparent list is
// sorted in place.
void Renderer::DrawView(const std::vector<Item>& opaque, std::vector<Item>& transparent, const Matrix4& view,
                        const Matrix4& projection, bool flip, Camera* camera)
{
    const Matrix4 flippedProjection =
        flip ? glm::scale(Matrix4(1.0f), Vector3{1.0f, -1.0f, 1.0f}) * projection : projection;
    const Matrix4 viewProjection = flippedProjection * view;
    // Turning the picture upside down turns every triangle's winding over too.
    glFrontFace(flip ? GL_CCW : GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass: a transparent mesh is drawn twice, first for depth and then for
    // colour, and the second drawing lands on exactly the depth of the first.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Opaque: grouped by order, texture and mesh, in the order each group first appears. Materials that differ only
    // in their values (a guest's own skin and clothes) share a call, as each instance carries its tint and colour
    // slots; what a call sets from its first material (light, sides) is part of the group.
    std::vector<std::vector<const Item*>> groups;
    // Maps what a call has in common to the place of its group. Ten chairs that share a mesh and a
    // texture but not a tint end up in one group and so in one call.
    std::map<std::tuple<int, bool, bool, bool, const Texture*, const Mesh*>, std::size_t> index;
    for (const Item& item : opaque)
    {
        const auto key = std::make_tuple(item.Surface->Order, item.Surface->Lit, item.Surface->DoubleSided, Cuts(item),
                                         item.Picture, item.Shape);
        // The size before adding is the index the new group will get. An existing key keeps its
        // old index.
        auto [found, added] = index.try_emplace(key, groups.size());
        if (added)
            groups.emplace_back();
        groups[found->second].push_back(&item);
    }
    // Stable, so groups of the same order stay as they first appeared: orders 1, 0, 1 become 0, 1,
    // 1. The indices in the map no longer fit after this.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.front()->Surface->Order < b.front()->Surface->Order;
    });
    // Forgotten at the start of a view, so the first group sends this view's matrix and light even
    // if the same program served the last one.
    _litInUse = nullptr;
    for (const auto& group : groups)
    {
        const bool cut = Cuts(*group.front());
        const GlProgram* wanted = cut ? _litCut.get() : _lit.get();
        // The cut program may not exist before its first use. Groups that need the program already
        // in use skip sending the uniforms again.
        if (!wanted || _litInUse != wanted)
            UseLitProgram(viewProjection, cut);
        DrawBatch(group);
    }

    // After the opaque pass, so that solid things hide the shadows behind them, and before the
    // blended one, so that glass and smoke lie over them.
    if (camera)
        DrawShadows(viewProjection, 0, *camera);

    // Transparent, back to front. Each mesh first lays down its depth, so only its nearest surface shows.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.Depth > b.Depth; });
    // Only here, because DrawShadows turns blending off when it is done.
    glEnable(GL_BLEND);
    for (const std::vector<const Item*>& call : TransparentCalls(transparent, viewProjection))
    {
        const Item& item = *call.front();
        // Additive light leaves the target's alpha alone. Normal blending adds up coverage
        // instead: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, which an icon's transparent
        // background depends on.
        if (item.Surface->Blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (item.Particles)
        {
            DrawParticles(*item.Particles, view, viewProjection);
            continue;
        }
        // Sent for every call, as the shadows or a particle system may have bound another program
        // in between.
        UseLitProgram(viewProjection, Cuts(item));
        // A flat mesh (a picture) cannot cover itself, so it needs no depth of its own first.
        if (!item.Shape->IsFlat())
        {
            // Writes depth with colour masked off. The colour drawing that follows then passes
            // only at the nearest surface, so a see-through object does not show its own far side.
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawBatch(call);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        glDepthMask(GL_FALSE);
        DrawBatch(call);
    }
    // Depth writes must be open again, or the next clear of the depth buffer would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws the batch in one instanced call. It must not be empty, and a lit program must be in use.
// Mesh, texture, light and sides come from the first item, so the caller may only group items that
// agree on them.
void Renderer::DrawBatch(const std::vector<const Item*>& batch)
{
    const Item& first = *batch.front();
    const GlMesh& gpu = _cache->Upload(*first.Shape);
    std::vector<Instance> instances;
    instances.reserve(batch.size());
    for (const Item* item : batch)
        instances.push_back(item->Data);

    glBindVertexArray(gpu.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Replaces the buffer's whole store each time, so an earlier draw that still reads the old
    // data need not be waited for.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(), GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(Instance));
    for (unsigned i = 0; i < 9; ++i)
    {
        const unsigned location = AttributeInstance + i;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(std::size_t(i) * 16));
        // A divisor of 1 moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    const Material& material = *first.Surface;
    glUniform1f(_litInUse->Uniform("uLit"), material.Lit ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _cache->Upload(first.Picture));
    if (material.DoubleSided)
        glDisable(GL_CULL_FACE);
    else
    {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.IndexCount, GL_UNSIGNED_INT, nullptr, GLsizei(instances.size()));
    // Divisors are kept in the mesh's vertex array, so they are put back before it is unbound.
    for (unsigned i = 0; i < 9; ++i)
        glVertexAttribDivisor(AttributeInstance + i, 0);
    glBindVertexArray(0);
    ++_frame.DrawCalls;
    // Counts what is really drawn: 10 instances of 200 triangles add one call and 2000 triangles.
    _frame.Triangles += int(first.Shape->TriangleCount() * instances.size());
}

// Draws every visible contact shadow with one instanced call on the shared quad, tested against
// the depth the opaque pass left.
void Renderer::DrawShadows(const Matrix4& viewProjection, int, Camera& camera)
{
    // Two vec4 that fill the shadow shader's aPlace and aShape. The loops over two attributes
    // below depend on this layout.
    struct ShadowInstance
    {
        float Place[4];
        float Shape[4];
    };
    std::vector<ShadowInstance> instances;
    for (ContactShadow* shadow : _graphics.Shadows())
    {
        const SceneObject& object = shadow->Object();
        if (!camera.Sees(object.Layer()) || shadow->Opacity <= 0.0f)
            continue;
        const Vector3 at = object.Position();
        const Vector3 scale = object.LossyScale();
        // A hair above the surface it stands on, so that it never fights it for depth.
        instances.push_back(
            {{at.x + shadow->Offset.x * scale.x, at.y + shadow->Offset.y * scale.y, at.z - 0.004f, 0.0f},
             {shadow->Size.x * std::abs(scale.x), shadow->Size.y * std::abs(scale.y), shadow->Opacity, 0.0f}});
    }
    // With no shadows, neither the program nor any GL state is touched.
    if (instances.empty())
        return;
    const GlMesh& gpu = _cache->Upload(*_quad);
    _shadow->Use();
    glUniformMatrix4fv(_shadow->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(_shadow->Uniform("uShadow"), Lighting.Shadow.R, Lighting.Shadow.G, Lighting.Shadow.B);
    glBindVertexArray(gpu.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(ShadowInstance)), instances.data(),
                 GL_STREAM_DRAW);
    for (unsigned i = 0; i < 2; ++i)
    {
        glEnableVertexAttribArray(AttributeInstance + i);
        glVertexAttribPointer(AttributeInstance + i, 4, GL_FLOAT, GL_FALSE, GLsizei(sizeof(ShadowInstance)),
                              reinterpret_cast<void*>(std::size_t(i) * 16));
        glVertexAttribDivisor(AttributeInstance + i, 1);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Darkens the colour but keeps the target's alpha, so a shadow on a clear background adds no
    // coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Shadows may overlap at the same height, and writing depth would let one hide another.
    glDepthMask(GL_FALSE);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.IndexCount, GL_UNSIGNED_INT, nullptr, GLsizei(instances.size()));
    for (unsigned i = 0; i < 2; ++i)
    {
        glVertexAttribDivisor(AttributeInstance + i, 0);
        glDisableVertexAttribArray(AttributeInstance + i);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++_frame.DrawCalls;
    _frame.Triangles += int(2 * instances.size());
}

// Builds a square facing the camera for each live particle on the CPU and draws them all in one
// call. Blending and the depth test are expected as DrawView set them, and particles are not
// sorted among themselves.
void Renderer::DrawParticles(const ParticleSystem& system, const Matrix4& view, const Matrix4& viewProjection)
{
    // The camera's right and up in the world, from the rows of the view's rotation.
    const Vector3 right{view[0][0], view[1][0], view[2][0]};
    const Vector3 up{view[0][1], view[1][1], view[2][1]};
    const Matrix4& toWorld = system.Object().LocalToWorld();
    const Material& material = system.Material ? *system.Material : *_defaultMaterial;
    const Color tint = material.GetColor("_Color").value_or(Color{});

    std::vector<SpriteVertexData> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(system.Live().size() * 4);
    for (const ParticleSystem::Particle& p : system.Live())
    {
        // The share of its life a particle has used, which drives both curves: an age of 0.5 in a
        // lifetime of 2 gives 0.25.
        const float life = std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f);
        const float size = p.Size * system.SizeOverLife.At(life, 1.0f);
        const Vector4 over = system.ColorOverLife.At(life, Vector4{1.0f});
        // The particle's tint, the colour for its age and the material's colour multiply channel
        // by channel.
        const Color c{p.Tint.R * over.x * tint.R, p.Tint.G * over.y * tint.G, p.Tint.B * over.z * tint.B,
                      p.Tint.A * over.w * tint.A};
        // Only the centre goes through the object's transform, so the object's scale spreads local
        // particles but does not enlarge them.
        const Vector3 center = system.WorldSpace ? p.Position : Vector3(toWorld * Vector4(p.Position, 1.0f));
        const float a = glm::radians(p.Angle);
        // Half the square's side along its turned axes. At 90 degrees r points along the camera's
        // up and u along its left, a quarter turn anticlockwise.
        const Vector3 r = (right * std::cos(a) + up * std::sin(a)) * (size * 0.5f);
        const Vector3 u = (up * std::cos(a) - right * std::sin(a)) * (size * 0.5f);
        const auto base = std::uint32_t(vertices.size());
        // Listed as bottom left, top left, top right, bottom right. The texture coordinates below
        // follow the same order, with v = 0 at the top.
        const Vector3 corners[4] = {center - r - u, center - r + u, center + r + u, center + r - u};
        const float uvs[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int k = 0; k < 4; ++k)
            vertices.push_back({{corners[k].x, corners[k].y, corners[k].z},
                                {uvs[k][0], uvs[k][1]},
                                {Byte(c.R), Byte(c.G), Byte(c.B), Byte(c.A)}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (indices.empty())
        return;

    if (!_sprite)
        _sprite = std::make_unique<GlProgram>(SpriteVertex, SpriteFragment, "particle");
    _sprite->Use();
    glUniformMatrix4fv(_sprite->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(_sprite->Uniform("uTexture"), 0);
    const std::shared_ptr<Texture>& own = material.GetTexture("_Texture");
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _cache->Upload(own ? own.get() : _dot.get()));
    glBindVertexArray(_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, _streamBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SpriteVertexData)), vertices.data(),
                 GL_STREAM_DRAW);
    // The instance buffer doubles as the index buffer. That works because each user refills it
    // before drawing. The index binding is stored in the vertex array, so the array has to be
    // bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(SpriteVertexData));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertexData, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertexData, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertexData, Color)));
    glDisable(GL_CULL_FACE);
    // Particles are hidden by what stands before them, but write no depth, so their clear corners
    // cut nothing out.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++_frame.DrawCalls;
    _frame.Triangles += int(indices.size() / 3);
}

// Draws each debug segment as a thin rectangle of constant pixel width, over everything.
void Renderer::DrawLines(const Matrix4& viewProjection, Vector2 viewportSize)
{
    std::vector<LineVertexData> vertices;
    std::vector<std::uint32_t> indices;
    for (const DebugLines::Segment& segment : _graphics.Lines().Segments())
    {
        Vector4 a = viewProjection * Vector4(segment.From, 1.0f);
        Vector4 b = viewProjection * Vector4(segment.To, 1.0f);
        // A segment with either end at or behind the camera is left out whole, since dividing by
        // such a w would give no sensible place on the screen.
        if (a.w <= 1e-5f || b.w <= 1e-5f)
            continue;
        // Widened on screen: the offset across the line is worked out in pixels, then put back into clip space.
        const Vector2 sa = Vector2(a) / a.w * viewportSize * 0.5f, sb = Vector2(b) / b.w * viewportSize * 0.5f;
        Vector2 along = sb - sa;
        const float length = glm::length(along);
        // A segment with no length on the screen has no direction, so it is given the horizontal
        // one and shows as an upright dash instead of dividing by zero.
        along = length > 1e-6f ? along / length : Vector2{1.0f, 0.0f};
        const Vector2 across = Vector2{-along.y, along.x} * (segment.Width * 0.5f) / (viewportSize * 0.5f);
        const std::uint8_t color[4] = {Byte(segment.Tint.R), Byte(segment.Tint.G), Byte(segment.Tint.B),
                                       Byte(segment.Tint.A)};
        const auto base = std::uint32_t(vertices.size());
        for (const auto& [p, side] : {std::pair{a, 1.0f}, std::pair{a, -1.0f}, std::pair{b, -1.0f}, std::pair{b, 1.0f}})
        {
            // Multiplied by w because GL divides by it later, so the width stays the same at any
            // distance.
            LineVertexData v{{p.x + across.x * side * p.w, p.y + across.y * side * p.w, p.z, p.w}, {0, 0}, {}};
            std::memcpy(v.Color, color, 4);
            vertices.push_back(v);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (indices.empty())
        return;
    if (!_line)
        _line = std::make_unique<GlProgram>(LineVertex, LineFragment, "debug line");
    _line->Use();
    glBindVertexArray(_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, _streamBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(LineVertexData)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(LineVertexData));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertexData, Clip)));
    // The particles share this vertex array and leave the attribute on, while the line shader does
    // not read it.
    glDisableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(LineVertexData, Color)));
    // Stays off afterwards, and DrawView turns it on again for the next camera.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ++_frame.DrawCalls;
    _frame.Triangles += int(indices.size() / 3);
}

// Draws a model into a temporary target with a clear background, fits the view round it and hands
// the pixels to the texture. The target and its GL objects are gone when this ends.
void Renderer::PaintIcon(const Model& model, Texture& into, const Material& material, const IconStyle& style)
{
    const Vector2Int size = into.Size();
    RenderTarget target(size);
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Looking along the camera's tilt, turned about the vertical so that two sides show.
    const Quaternion look = Euler(Vector3{0.0f, 0.0f, style.Turn}) * Euler(Vector3{style.Tilt, 0.0f, 0.0f});
    // A rotation alone is enough, because the projection below is placed around the model wherever
    // it lies.
    const Matrix4 view = glm::inverse(glm::mat4_cast(look));
    Vector3 low{1e9f}, high{-1e9f};
    std::vector<Item> opaque, transparent;
    for (std::size_t i = 0; i < model.Parts().size(); ++i)
    {
        const ModelPart& part = model.Parts()[i];
        if (!part.Shape)
            continue;
        const Matrix4 transform = model.PartTransform(i);
        // Measures every vertex as the view sees it, which fits closer than turning a box would.
        for (const Vector3& p : part.Shape->Positions())
        {
            const Vector3 v = Vector3(view * transform * Vector4(p, 1.0f));
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        // Depth stays 0 for every part and Reach unset, so transparent parts are drawn in the
        // model's own order with a call each.
        Item item = MakeItem(*part.Shape, material, style.Properties, transform);
        (IsTransparent(item) ? transparent : opaque).push_back(item);
    }
    // With no parts the measured limits are still at their starting extremes, so nothing is drawn
    // and the icon comes out clear.
    if (!opaque.empty() || !transparent.empty())
    {
        const Vector2 center = (Vector2(low) + Vector2(high)) * 0.5f;
        // A model 2 wide with a margin of 0.1 gives 1 / 0.8 = 1.25, so the view is 2.5 wide with a
        // tenth free on each side. The floor of 0.1 keeps margins of a half or more from dividing
        // by zero or turning the picture round.
        const float half = std::max(high.x - low.x, high.y - low.y) * 0.5f / std::max(1.0f - 2.0f * style.Margin, 0.1f);
        // A unit of room before and behind gives even a flat model some depth range.
        const Matrix4 projection = glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                                                   low.z - 1.0f, high.z + 1.0f);
        // Icons are kept out of the frame's statistics.
        const Stats kept = _frame;
        // Flipped, because ReadPixels takes the target's first row as the picture's top.
        DrawView(opaque, transparent, view, projection, true, nullptr);
        _frame = kept;
    }
    Image image = target.ReadPixels();
    // Edges came out blended with the clear black; straight alpha wants their own colour back.
    for (std::size_t i = 0; i < image.Rgba.size(); i += 4)
    {
        const int alpha = image.Rgba[i + 3];
        // Clear pixels would divide by zero and solid ones need no change. A white edge stored as
        // 128 with alpha 128 becomes 128 * 255 / 128 = 255 again, and the limit of 255 catches
        // blends brighter than their alpha.
        if (alpha > 0 && alpha < 255)
            for (int c = 0; c < 3; ++c)
                image.Rgba[i + std::size_t(c)] =
                    std::uint8_t(std::min(255, image.Rgba[i + std::size_t(c)] * 255 / alpha));
    }
    into.SetPixels(std::move(image.Rgba));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::Screenshot()
{
    // A target's rows already run from the top, so the turning over below is for the window only.
    if (_screenTarget)
        return _screenTarget->ReadPixels();
    const Vector2Int size = _engine.Screen().Size;
    // The same corner Render draws the game at, so the bars are left out.
    const int x = _hasViewport ? int(std::lround(_viewport.X)) : 0;
    const int y = _hasViewport ? int(std::lround(_viewport.Y)) : 0;
    Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * std::size_t(size.y) * 4)};
    // Reads what was last drawn to the window, so it belongs after Render and before the buffers
    // are swapped, when their content is no longer certain.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
    // The window's rows come from the bottom.
    const std::size_t row = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> line(row);
    // Swaps rows from both ends towards the middle, with one spare row. At a height of 5 it swaps
    // 0 with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom)
    {
        std::memcpy(line.data(), &image.Rgba[std::size_t(top) * row], row);
        std::memcpy(&image.Rgba[std::size_t(top) * row], &image.Rgba[std::size_t(bottom) * row], row);
        std::memcpy(&image.Rgba[std::size_t(bottom) * row], line.data(), row);
    }
    CheckGl("reading the window");
    return image;
}

} // namespace brindle
