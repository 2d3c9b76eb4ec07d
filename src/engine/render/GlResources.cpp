/*
 * Compiles shader programs and keeps GPU copies of meshes and textures in step with their CPU
 * originals. Upload finds an entry by address, checks its owner and version, and calls Write only
 * when either differs. Objects not held by a shared_ptr cannot be followed that way, so they are
 * uploaded on each call and kept in the transient lists. EndFrame clears those lists and drops
 * entries whose owners have gone, so it belongs after the draws that use the returned names. All
 * of it, destructors included, needs the GL context current.
 */
#include "engine/render/GlResources.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace brindle
{
namespace
{

unsigned Compile(GLenum kind, std::string_view source, std::string_view name)
{
    const unsigned shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero.
    const GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        // A longer log is cut to fit and still ends in a zero.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("The {} {} shader does not compile: {}", name,
                                             kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

// The vertex layout in the buffer: 12 + 12 + 8 + 4 + 4 = 40 bytes. The attribute offsets in
// GpuCache::Write are taken from it.
struct PackedVertex
{
    float Position[3];
    float Normal[3];
    float Uv[2];
    std::uint8_t Color[4];
    std::uint8_t Slot[4];
};
static_assert(sizeof(PackedVertex) == 40);

std::uint8_t Byte(float value)
{
    // Adding 0.5 rounds to the nearest: 0.5 becomes 128, and 1.0 gives 255.5, which truncates to
    // 255.
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

void CheckGl(std::string_view where)
{
    // GL holds an error until it is asked for, so the cause may be any call since the last check,
    // not just one in the named place.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        throw std::runtime_error(fmt::format("OpenGL reported error 0x{:04X} in {}", error, where));
}

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view name)
{
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, name);
    unsigned fs = 0;
    try
    {
        fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    }
    catch (...)
    {
        // The destructor does not run for a constructor that throws, so the vertex shader is
        // deleted here.
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Shaders still attached are only marked for deletion and go with the program, so this also
    // covers a failed link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("The {} shaders do not link: {}", name, log));
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_program);
}

void GlProgram::Use() const
{
    glUseProgram(_program);
}

int GlProgram::Uniform(const char* name) const
{
    // Gives -1 for a name the linked program does not use; GL ignores values set at -1.
    return glGetUniformLocation(_program, name);
}

GpuCache::GpuCache()
{
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without them this texture would be incomplete
    // and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache()
{
    // Clears the transient uploads and dead entries first; the loops below then free the ones
    // whose owners still live.
    EndFrame();
    for (auto& [mesh, entry] : _meshes)
        Free(entry.Gpu);
    for (auto& [texture, entry] : _textures)
        glDeleteTextures(1, &entry.Name);
    glDeleteTextures(1, &_white);
}

void GpuCache::Free(GlMesh& gpu)
{
    glDeleteVertexArrays(1, &gpu.VertexArray);
    glDeleteBuffers(1, &gpu.Vertices);
    glDeleteBuffers(1, &gpu.Indices);
    // Zeroed names make Write generate new ones, and GL ignores zeros if this runs again.
    gpu = {};
}

void GpuCache::Write(GlMesh& gpu, const Mesh& mesh)
{
    mesh.Validate();
    const std::size_t n = mesh.VertexCount();
    std::vector<PackedVertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        PackedVertex& v = vertices[i];
        const Vector3 p = mesh.Positions()[i];
        // Each stream may be missing or shorter than the positions; the vertices it does not reach
        // get a fixed default.
        const Vector3 normal = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3{0.0f, 0.0f, -1.0f};
        const Vector2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2{0.0f};
        const Color c = i < mesh.Colors().size() ? mesh.Colors()[i] : Color{};
        std::memcpy(v.Position, &p, sizeof v.Position);
        std::memcpy(v.Normal, &normal, sizeof v.Normal);
        std::memcpy(v.Uv, &uv, sizeof v.Uv);
        v.Color[0] = Byte(c.R);
        v.Color[1] = Byte(c.G);
        v.Color[2] = Byte(c.B);
        v.Color[3] = Byte(c.A);
        v.Slot[0] = i < mesh.ColorSlots().size() ? mesh.ColorSlots()[i] : 0;
        v.Slot[1] = v.Slot[2] = v.Slot[3] = 0;
    }
    // Names are made once and kept, so a changed mesh refills the same buffers.
    if (!gpu.VertexArray)
    {
        glGenVertexArrays(1, &gpu.VertexArray);
        glGenBuffers(1, &gpu.Vertices);
        glGenBuffers(1, &gpu.Indices);
    }
    // The vertex array has to be bound first, because it records the index buffer binding and the
    // attribute pointers set below.
    glBindVertexArray(gpu.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(PackedVertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(PackedVertex));
    glEnableVertexAttribArray(AttributePosition);
    glVertexAttribPointer(AttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, Position)));
    glEnableVertexAttribArray(AttributeNormal);
    glVertexAttribPointer(AttributeNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, Normal)));
    glEnableVertexAttribArray(AttributeUv);
    glVertexAttribPointer(AttributeUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, Uv)));
    glEnableVertexAttribArray(AttributeColor);
    // Normalised, so byte 255 reaches the shader as 1.0.
    glVertexAttribPointer(AttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, Color)));
    glEnableVertexAttribArray(AttributeSlot);
    // Not normalised, so slot 3 arrives as the float 3.0. Only the first of the four Slot bytes is
    // read.
    glVertexAttribPointer(AttributeSlot, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, Slot)));
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
    gpu.IndexCount = int(mesh.Indices().size());
}

const GlMesh& GpuCache::Upload(const Mesh& mesh)
{
    const std::weak_ptr<const Mesh> owner = mesh.weak_from_this();
    if (owner.expired())
    {
        // A deque keeps earlier elements in place as it grows, so references already returned hold
        // until EndFrame.
        _transientMeshes.emplace_back();
        Write(_transientMeshes.back(), mesh);
        return _transientMeshes.back();
    }
    // A new entry has an empty owner, which never matches a live one, so the first upload writes
    // whatever the version is.
    MeshEntry& entry = _meshes[&mesh];
    // Another mesh at the address of one that has gone counts as new.
    const bool same = !entry.Owner.owner_before(owner) && !owner.owner_before(entry.Owner);
    if (!same || entry.Version != mesh.Version())
    {
        Write(entry.Gpu, mesh);
        // Recorded only after Write returns: if it throws, the entry still counts as out of date
        // and the next call tries again.
        entry.Owner = owner;
        entry.Version = mesh.Version();
    }
    // Growth of the map does not move its entries, so the reference holds until EndFrame erases
    // this one.
    return entry.Gpu;
}

void GpuCache::Write(unsigned name, const Texture& texture)
{
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-pixel image 5 wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Format() == TextureFormat::Alpha8)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // Sampled as white with the byte as alpha, so one shader draws both kinds.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    }
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
    // Magnifying has no mipmap modes, so only the minifying filter changes below.
    const GLint magnify = texture.Smooth ? GL_LINEAR : GL_NEAREST;
    GLint minify = magnify;
    if (texture.Mipmaps)
    {
        glGenerateMipmap(GL_TEXTURE_2D);
        minify = texture.Smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    const GLint wrap = texture.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned GpuCache::Upload(const Texture* texture)
{
    if (!texture)
        return _white;
    // A rendered texture already lives on the GPU under its own name, so it bypasses the cache;
    // until it has a name, white stands in.
    if (texture->IsRendered())
        return texture->_renderedName ? texture->_renderedName : _white;
    const std::weak_ptr<const Texture> owner = texture->weak_from_this();
    if (owner.expired())
    {
        unsigned name = 0;
        glGenTextures(1, &name);
        Write(name, *texture);
        _transientTextures.push_back(name);
        return name;
    }
    TextureEntry& entry = _textures[texture];
    const bool same = !entry.Owner.owner_before(owner) && !owner.owner_before(entry.Owner);
    if (!entry.Name)
        glGenTextures(1, &entry.Name);
    if (!same || entry.Version != texture->Version())
    {
        Write(entry.Name, *texture);
        entry.Owner = owner;
        entry.Version = texture->Version();
    }
    return entry.Name;
}

// The map keys may point at objects that are gone, so they are never dereferenced here; only the
// weak owners are asked.
void GpuCache::EndFrame()
{
    for (GlMesh& gpu : _transientMeshes)
        Free(gpu);
    _transientMeshes.clear();
    if (!_transientTextures.empty())
        glDeleteTextures(GLsizei(_transientTextures.size()), _transientTextures.data());
    _transientTextures.clear();
    for (auto i = _meshes.begin(); i != _meshes.end();)
    {
        if (!i->second.Owner.expired())
        {
            ++i;
            continue;
        }
        Free(i->second.Gpu);
        // Erasing returns the next entry, so the iterator advances only on the branch that keeps
        // one.
        i = _meshes.erase(i);
    }
    for (auto i = _textures.begin(); i != _textures.end();)
    {
        if (!i->second.Owner.expired())
        {
            ++i;
            continue;
        }
        glDeleteTextures(1, &i->second.Name);
        i = _textures.erase(i);
    }
}

} // namespace brindle
