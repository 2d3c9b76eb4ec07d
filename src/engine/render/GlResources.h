#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

// Drawing's own view of the GPU; nothing outside render/ includes this.
namespace brindle
{

// A linked GLSL ES 3.00 program.
class GlProgram
{
public:
    GlProgram(std::string_view vertex, std::string_view fragment, std::string_view name);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    int Uniform(const char* name) const;
    unsigned Name() const { return _program; }

private:
    unsigned _program = 0;
};

// A mesh as the GPU holds it: one interleaved vertex buffer, one index buffer and the vertex array that reads them.
struct GlMesh
{
    unsigned VertexArray = 0;
    unsigned Vertices = 0;
    unsigned Indices = 0;
    int IndexCount = 0;
};

// Vertex attribute locations that every mesh program shares; instance attributes follow them.
enum GlAttribute : unsigned
{
    AttributePosition = 0,
    AttributeNormal = 1,
    AttributeUv = 2,
    AttributeColor = 3,
    AttributeSlot = 4,
    AttributeInstance = 5,
};

// Uploads meshes and textures when they are first drawn or have changed since, and frees them once their owners
// are gone. One for each GL context.
class GpuCache
{
public:
    GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    const GlMesh& Upload(const Mesh& mesh);
    // A texture of one white pixel when there is none.
    unsigned Upload(const Texture* texture);

    // Frees what was uploaded for objects that no longer exist, and this frame's uploads of unshared ones.
    void EndFrame();

private:
    struct MeshEntry
    {
        std::weak_ptr<const Mesh> Owner;
        std::uint64_t Version = 0;
        GlMesh Gpu;
    };
    struct TextureEntry
    {
        std::weak_ptr<const Texture> Owner;
        std::uint64_t Version = 0;
        unsigned Name = 0;
    };

    static void Write(GlMesh& gpu, const Mesh& mesh);
    static void Write(unsigned name, const Texture& texture);
    static void Free(GlMesh& gpu);

    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<const Texture*, TextureEntry> _textures;
    std::deque<GlMesh> _transientMeshes;
    std::vector<unsigned> _transientTextures;
    unsigned _white = 0;
};

// Throws std::runtime_error naming `where` when GL has recorded an error.
void CheckGl(std::string_view where);

} // namespace brindle
