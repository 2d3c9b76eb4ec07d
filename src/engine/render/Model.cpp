#include "engine/render/Model.h"

#include "engine/math/Rotation.h"
#include "engine/render/Shapes.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <stdexcept>

namespace brindle
{
namespace
{

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size())
            break;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        const std::string_view word = line.substr(i, end - i);
        // A comment runs to the end of the line; a colour like #FFC53D is not one.
        if (word.front() == '#' && (word.size() != 7 || words.empty()))
            break;
        words.push_back(word);
        i = end;
    }
    return words;
}

// Reads a line's words and reports faults with the file and line.
class LineReader
{
public:
    LineReader(std::string_view file, int line, std::vector<std::string_view> words)
        : _file(file), _line(line), _words(std::move(words))
    {}

    [[noreturn]] void Fail(std::string_view what) const
    {
        throw std::runtime_error(fmt::format("{}:{}: {}", _file, _line, what));
    }

    bool AtEnd() const { return _next >= _words.size(); }
    std::string_view Peek() const { return AtEnd() ? std::string_view{} : _words[_next]; }

    std::string_view Word(std::string_view what)
    {
        if (AtEnd())
            Fail(fmt::format("{} is missing", what));
        return _words[_next++];
    }

    float Number(std::string_view what)
    {
        const std::string_view word = Word(what);
        float value = 0.0f;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
            Fail(fmt::format("{} should be a number, not \"{}\"", what, word));
        return value;
    }

    bool IsNumber() const
    {
        if (AtEnd())
            return false;
        const std::string_view word = _words[_next];
        float value = 0.0f;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc{} && end == word.data() + word.size();
    }

    Vector3 Triple(std::string_view what)
    {
        const float x = Number(what), y = Number(what), z = Number(what);
        return {x, y, z};
    }

private:
    std::string_view _file;
    int _line;
    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

std::optional<Color> HexColor(std::string_view word)
{
    if (word.size() != 7 || word[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(word.data() + 1, word.data() + 7, rgb, 16);
    if (error != std::errc{} || end != word.data() + 7)
        return std::nullopt;
    return Color::Hex(rgb);
}

struct Paint
{
    Color Tone;
    // Empty for a plain colour, else the material colour that stands in for it.
    std::string Slot;
};

Paint ReadPaint(LineReader& reader, const Palette& palette, const Palette& local)
{
    const std::string_view word = reader.Word("The colour");
    if (word.front() == '$')
    {
        if (word.size() == 1)
            reader.Fail("A colour slot needs a name after '$'");
        return {Color{}, std::string(word.substr(1))};
    }
    if (auto hex = HexColor(word))
        return {*hex, {}};
    std::string_view name = word;
    float shade = 1.0f;
    if (const std::size_t star = word.find('*'); star != std::string_view::npos)
    {
        name = word.substr(0, star);
        const std::string_view factor = word.substr(star + 1);
        const auto [end, error] = std::from_chars(factor.data(), factor.data() + factor.size(), shade);
        if (error != std::errc{} || end != factor.data() + factor.size() || shade < 0.0f)
            reader.Fail(fmt::format("\"{}\" should be a colour times a positive number", word));
    }
    const Color* color = local.Find(name);
    if (!color)
        color = palette.Find(name);
    if (!color)
        reader.Fail(fmt::format("unknown colour \"{}\"", name));
    return {{std::min(color->R * shade, 1.0f), std::min(color->G * shade, 1.0f), std::min(color->B * shade, 1.0f),
             color->A},
            {}};
}

Mesh ReadPrimitive(std::string_view kind, LineReader& reader, const Palette& palette, const Palette& local)
{
    Vector3 position{0.0f}, turn{0.0f}, size{1.0f};
    float round = 0.0f, top = 0.0f;
    std::optional<int> sides;
    std::optional<Paint> paint;
    std::vector<Vector2> profile;
    const bool isBox = kind == "box", isCylinder = kind == "cylinder", isCone = kind == "cone",
               isLathe = kind == "lathe";

    while (!reader.AtEnd())
    {
        const std::string_view key = reader.Word("A key");
        if (key == "at")
            position = reader.Triple("The position after \"at\"");
        else if (key == "turn")
            turn = reader.Triple("The angles after \"turn\"");
        else if (key == "size" && !isLathe)
        {
            size = reader.Triple("The size");
            if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f)
                reader.Fail("every size should be above 0");
        }
        else if (key == "round" && (isBox || isCylinder))
            round = std::max(reader.Number("The radius after \"round\""), 0.0f);
        else if (key == "top" && isCone)
            top = reader.Number("The share after \"top\"");
        else if (key == "sides" && !isBox)
        {
            const float n = reader.Number("The number of sides");
            if (n < 3.0f || n > 128.0f || n != std::floor(n))
                reader.Fail("\"sides\" should be a whole number from 3 to 128");
            sides = int(n);
        }
        else if (key == "color")
            paint = ReadPaint(reader, palette, local);
        else if (key == "profile" && isLathe)
        {
            while (reader.IsNumber())
            {
                const float r = reader.Number("A profile radius");
                const float rise = reader.Number("A profile point's rise");
                if (r < 0.0f)
                    reader.Fail("a profile radius cannot be negative");
                profile.push_back({r, rise});
            }
        }
        else
            reader.Fail(fmt::format("\"{}\" is no key of a {}", key, kind));
    }
    if (!paint)
        reader.Fail(fmt::format("the {} has no colour", kind));
    if (isLathe && profile.size() < 2)
        reader.Fail("a lathe needs a profile of at least two points");

    // Unless told, a part has as many sides as its width across shows: an eye or a knob is a few pixels wide in the
    // restaurant, where every triangle of every guest is drawn each frame.
    float across = isLathe ? 0.0f : std::max(size.x, size.y);
    if (isLathe)
        for (const Vector2 point : profile)
            across = std::max(across, 2.0f * point.x);
    const int count = sides ? *sides : across >= 0.4f ? 24 : across >= 0.15f ? 16 : 12;
    // Likewise a rounded edge gets as many steps as its radius shows: a few hundredths is a bevel of two pixels.
    const int steps = round >= 0.06f ? 3 : round >= 0.025f ? 2 : 1;
    Mesh shape = isBox        ? shapes::RoundedBox(size, round, paint->Tone, steps)
                 : isCylinder ? shapes::Cylinder(size, round, paint->Tone, count, steps)
                 : isCone     ? shapes::Cone(size, top, paint->Tone, count)
                 : isLathe    ? shapes::Lathe(profile, paint->Tone, count)
                              : shapes::Sphere(size, paint->Tone, count);
    if (!paint->Slot.empty())
        shape.SetColorSlots(std::vector<std::uint8_t>(shape.VertexCount(), 1), {paint->Slot});

    Mesh placed;
    placed.Append(shape, glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(Euler(turn)));
    return placed;
}

} // namespace

const Color* Palette::Find(std::string_view name) const
{
    auto found = _colors.find(name);
    return found == _colors.end() ? nullptr : &found->second;
}

Palette Palette::Parse(std::string_view text, std::string_view fileName)
{
    Palette palette;
    int lineNumber = 0;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        LineReader reader(fileName, lineNumber, Words(line));
        if (reader.AtEnd())
            continue;
        const std::string name(reader.Word("A name"));
        const std::string_view value = reader.Word(fmt::format("The colour of \"{}\"", name));
        const auto color = HexColor(value);
        if (!color)
            reader.Fail(fmt::format("\"{}\" should be a colour like #33304A", value));
        if (!reader.AtEnd())
            reader.Fail(fmt::format("\"{}\" after the colour of \"{}\"", reader.Peek(), name));
        if (palette.Find(name))
            reader.Fail(fmt::format("\"{}\" is named twice", name));
        palette.Set(name, *color);
    }
    return palette;
}

Model Model::Parse(std::string_view text, std::string_view fileName, const Palette& palette)
{
    Model model;
    model._name = std::string(fileName);
    model._parts.push_back({});
    std::vector<Mesh> meshes(1);
    Palette local;
    std::size_t current = 0;

    int lineNumber = 0;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        LineReader reader(fileName, lineNumber, Words(line));
        if (reader.AtEnd())
            continue;

        const std::string_view kind = reader.Word("A shape");
        if (kind == "palette")
        {
            const std::string name(reader.Word("The colour's name"));
            const std::string_view value = reader.Word("The colour");
            const auto color = HexColor(value);
            if (!color)
                reader.Fail(fmt::format("\"{}\" should be a colour like #33304A", value));
            if (!reader.AtEnd())
                reader.Fail(fmt::format("\"{}\" after the colour of \"{}\"", reader.Peek(), name));
            local.Set(name, *color);
        }
        else if (kind == "part")
        {
            ModelPart part;
            part.Name = std::string(reader.Word("The part's name"));
            if (model.FindPart(part.Name))
                reader.Fail(fmt::format("the part \"{}\" is named twice", part.Name));
            part.Parent = 0;
            Vector3 turn{0.0f};
            while (!reader.AtEnd())
            {
                const std::string_view key = reader.Word("A key");
                if (key == "at")
                    part.Position = reader.Triple("The position after \"at\"");
                else if (key == "turn")
                    turn = reader.Triple("The angles after \"turn\"");
                else if (key == "in")
                {
                    const std::string_view parent = reader.Word("The name after \"in\"");
                    const ModelPart* found = model.FindPart(parent);
                    if (!found)
                        reader.Fail(fmt::format("no part \"{}\" comes before this line", parent));
                    part.Parent = int(found - model._parts.data());
                }
                else
                    reader.Fail(fmt::format("\"{}\" is no key of a part", key));
            }
            part.Rotation = Euler(turn);
            model._parts.push_back(std::move(part));
            meshes.emplace_back();
            current = model._parts.size() - 1;
        }
        else if (kind == "box" || kind == "cylinder" || kind == "cone" || kind == "sphere" || kind == "lathe")
            meshes[current].Append(ReadPrimitive(kind, reader, palette, local), Matrix4(1.0f));
        else
            reader.Fail(fmt::format("unknown shape \"{}\"", kind));
    }

    for (std::size_t i = 0; i < meshes.size(); ++i)
        if (meshes[i].VertexCount() > 0)
        {
            meshes[i].RecalculateBounds();
            model._parts[i].Shape = std::make_shared<Mesh>(std::move(meshes[i]));
        }
    return model;
}

Model Model::Combine(std::string name, const std::vector<std::pair<const Model*, Vector3>>& pieces)
{
    Model model;
    model._name = std::move(name);
    model._parts.emplace_back();
    for (const auto& [piece, offset] : pieces)
    {
        const int base = int(model._parts.size());
        for (const ModelPart& part : piece->_parts)
        {
            ModelPart copy = part;
            if (copy.Parent < 0)
            {
                copy.Parent = 0;
                copy.Position += offset;
            }
            else
                copy.Parent += base;
            model._parts.push_back(std::move(copy));
        }
    }
    return model;
}

const ModelPart* Model::FindPart(std::string_view name) const
{
    for (const ModelPart& part : _parts)
        if (!part.Name.empty() && part.Name == name)
            return &part;
    return nullptr;
}

Matrix4 Model::PartTransform(std::size_t index) const
{
    Matrix4 transform(1.0f);
    for (int i = int(index); i >= 0; i = _parts[std::size_t(i)].Parent)
    {
        const ModelPart& part = _parts[std::size_t(i)];
        transform = glm::translate(Matrix4(1.0f), part.Position) * glm::mat4_cast(part.Rotation) * transform;
    }
    return transform;
}

Bounds Model::GetBounds() const
{
    bool any = false;
    Vector3 low{0.0f}, high{0.0f};
    for (std::size_t i = 0; i < _parts.size(); ++i)
    {
        if (!_parts[i].Shape)
            continue;
        const Bounds b = _parts[i].Shape->GetBounds();
        const Matrix4 transform = PartTransform(i);
        for (int corner = 0; corner < 8; ++corner)
        {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vector3 p = Vector3(transform * Vector4(b.Center + sign * b.Extents, 1.0f));
            low = any ? glm::min(low, p) : p;
            high = any ? glm::max(high, p) : p;
            any = true;
        }
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

} // namespace brindle
