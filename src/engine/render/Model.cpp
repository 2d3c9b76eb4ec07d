/*
 * Reads models and colour palettes from text and builds trees of parts with meshes. Each line is
 * split into words that a LineReader hands out one by one, and faults are thrown with the file and
 * line. Shape lines are kept as Primitives rather than turned straight into triangles, so that one
 * description can be meshed again for another screen scale. Parsing meshes each part in full
 * detail and leaves its primitives with the mesh's remesher. Parents come before their children in
 * the list of parts, and a child refers to its parent by index.
 */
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

// The words are views into the line, so the text must outlive them. A carriage return counts as a
// blank, which lets files with Windows line ends read the same.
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
        // In "red #FFC53D # warm" the words are red and #FFC53D; the lone # ends the line.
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
    // Keeps views of the file name and the text, so a reader must not outlive either.
    LineReader(std::string_view file, int line, std::vector<std::string_view> words)
        : _file(file), _line(line), _words(std::move(words))
    {}

    // Never returns, so code after a failed check can rely on the value being good.
    [[noreturn]] void Fail(std::string_view what) const
    {
        throw std::runtime_error(fmt::format("{}:{}: {}", _file, _line, what));
    }

    bool AtEnd() const { return _next >= _words.size(); }
    // Empty at the end of the line, so that a caller need not ask AtEnd first.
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
        // The whole word has to be used up, so "1.5x" is refused. from_chars also reads "inf" and
        // "nan", which would spoil every position worked out from them.
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
            Fail(fmt::format("{} should be a number, not \"{}\"", what, word));
        return value;
    }

    // Looks at the next word without taking it, which is how a profile of unstated length finds
    // its end.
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
        // Declarators are evaluated from left to right, so the numbers are taken in the order they
        // are written.
        const float x = Number(what), y = Number(what), z = Number(what);
        return {x, y, z};
    }

private:
    std::string_view _file;
    int _line;
    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

// Returns nothing rather than failing, because ReadPaint goes on to try the word as a colour's
// name. All six digits must be used: "#12G456" stops at the G and is no colour.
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

// A colour is written as $name for a material slot, as #RRGGBB, or as a palette name with an
// optional factor, such as wood*0.8. Names are resolved at once, so a model's own palette line
// must stand above the shapes that use it.
Paint ReadPaint(LineReader& reader, const Palette& palette, const Palette& local)
{
    const std::string_view word = reader.Word("The colour");
    // Words never yields an empty word, so front is there to read.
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
        // A star with nothing after it fails here as well, since no digits are found. A factor of
        // 0 is let through and gives black.
        if (error != std::errc{} || end != factor.data() + factor.size() || shade < 0.0f)
            reader.Fail(fmt::format("\"{}\" should be a colour times a positive number", word));
    }
    // The model's own colours come first, so a model can give a shared name another colour.
    const Color* color = local.Find(name);
    if (!color)
        color = palette.Find(name);
    if (!color)
        reader.Fail(fmt::format("unknown colour \"{}\"", name));
    // Brightening stops at full: a red of 0.8 times 1.5 would be 1.2 and is held at 1. The shade
    // leaves alpha alone.
    return {{std::min(color->R * shade, 1.0f), std::min(color->G * shade, 1.0f), std::min(color->B * shade, 1.0f),
             color->A},
            {}};
}

// One line of a model, as read; meshed for a given screen scale by MeshPrimitive.
struct Primitive
{
    // Points at a literal, never into the parsed text; see ReadPrimitive.
    std::string_view Kind;
    Vector3 Position{0.0f}, Turn{0.0f}, Size{1.0f};
    float Round = 0.0f, Top = 0.0f;
    // Unset means that the number of sides follows from the size on screen.
    std::optional<int> Sides;
    Paint Colour;
    std::vector<Vector2> Profile;
};

// Keys may come in any order. A repeated key replaces the earlier value, except that a second
// profile adds its points to the first. A key that does not belong to the shape is refused rather
// than ignored.
Primitive ReadPrimitive(std::string_view kind, LineReader& reader, const Palette& palette, const Palette& local)
{
    Primitive primitive;
    // Kept apart from the primitive so that a line without a colour can be told from one that asks
    // for white.
    std::optional<Paint> paint;
    const bool isBox = kind == "box", isCylinder = kind == "cylinder", isCone = kind == "cone",
               isLathe = kind == "lathe";
    // The word passed in is a view of the model's text, while the primitive lives on in the mesh's
    // remesher, perhaps long after that text is gone. A literal lasts as long as the program.
    primitive.Kind = isBox ? "box" : isCylinder ? "cylinder" : isCone ? "cone" : isLathe ? "lathe" : "sphere";

    while (!reader.AtEnd())
    {
        const std::string_view key = reader.Word("A key");
        if (key == "at")
            primitive.Position = reader.Triple("The position after \"at\"");
        else if (key == "turn")
            primitive.Turn = reader.Triple("The angles after \"turn\"");
        else if (key == "size" && !isLathe)
        {
            primitive.Size = reader.Triple("The size");
            if (primitive.Size.x <= 0.0f || primitive.Size.y <= 0.0f || primitive.Size.z <= 0.0f)
                reader.Fail("every size should be above 0");
        }
        else if (key == "round" && (isBox || isCylinder))
            primitive.Round = std::max(reader.Number("The radius after \"round\""), 0.0f);
        else if (key == "top" && isCone)
            primitive.Top = reader.Number("The share after \"top\"");
        else if (key == "sides" && !isBox)
        {
            const float n = reader.Number("The number of sides");
            // Read as a float and checked here, so that 7.5 gets this message instead of being cut
            // down to 7.
            if (n < 3.0f || n > 128.0f || n != std::floor(n))
                reader.Fail("\"sides\" should be a whole number from 3 to 128");
            primitive.Sides = int(n);
        }
        else if (key == "color")
            paint = ReadPaint(reader, palette, local);
        else if (key == "profile" && isLathe)
        {
            // Points are pairs of radius and rise, up to the first word that is not a number. A
            // radius left without its rise is reported by the second read.
            while (reader.IsNumber())
            {
                const float r = reader.Number("A profile radius");
                const float rise = reader.Number("A profile point's rise");
                if (r < 0.0f)
                    reader.Fail("a profile radius cannot be negative");
                primitive.Profile.push_back({r, rise});
            }
        }
        else
            reader.Fail(fmt::format("\"{}\" is no key of a {}", key, kind));
    }
    if (!paint)
        reader.Fail(fmt::format("the {} has no colour", kind));
    if (isLathe && primitive.Profile.size() < 2)
        reader.Fail("a lathe needs a profile of at least two points");
    primitive.Colour = std::move(*paint);
    return primitive;
}

// How far, in pixels, the outline of a lighter form may stray from the true curve.
constexpr float Stray = 1.0f;

// Unless told, a part has as many sides as its width across shows: an eye or a knob is a few pixels wide in the
// restaurant, where every triangle of every guest is drawn each frame. A circle of r pixels in n sides strays from
// its outline by r (1 - cos(pi / n)), about r pi^2 / 2n^2; on a known scale a part gets no more sides than keep that
// under Stray, and an even number, so that a sphere has whole rings.
int SidesFor(float across, float pixelsPerUnit, int least)
{
    // The full detail by width: a part 0.5 across gets at most 24 sides, one of 0.2 at most 16.
    const int most = across >= 0.4f ? 24 : across >= 0.15f ? 16 : 12;
    // An infinite scale asks for full detail, and has to leave before the arithmetic, whose result
    // could not be turned into an int.
    if (!std::isfinite(pixelsPerUnit))
        return most;
    const float radius = 0.5f * across * pixelsPerUnit;
    // Solves r pi^2 / 2n^2 = Stray for n. A part 0.5 across at 64 pixels a unit has a radius of 16
    // pixels, so n is pi * sqrt(8) = 8.9, rounded up to 9 and then to the even 10.
    const int needed = int(std::ceil(glm::pi<float>() * std::sqrt(radius / (2.0f * Stray))));
    return std::clamp((needed + 1) / 2 * 2, least, most);
}

// Likewise a rounded edge gets as many steps as its radius shows: a few hundredths is a bevel of two pixels. An arc of
// R pixels in pieces of angle a strays by R (1 - cos(a / 2)), about R a^2 / 8; a box's edge takes 2 steps a quarter
// circle (each face rounds half of it), a cylinder's one. An edge rounded by less than Stray is left sharp: 0 steps.
int StepsFor(float round, float pixelsPerUnit, int piecesPerStep)
{
    const int most = round >= 0.06f ? 3 : round >= 0.025f ? 2 : 1;
    if (!std::isfinite(pixelsPerUnit))
        return most;
    const float radius = round * pixelsPerUnit;
    if (radius < Stray)
        return 0;
    // An edge of radius 0.1 at 200 pixels a unit is 20 pixels round and needs 2.5 pieces: 3 steps
    // on a cylinder, but 2 on a box, where a step makes two pieces.
    const float pieces = 0.5f * glm::pi<float>() * std::sqrt(radius / (8.0f * Stray));
    return std::clamp(int(std::ceil(pieces / float(piecesPerStep))), 1, most);
}

// The primitive's triangles in its part's space, as finely as a unit of pixelsPerUnit pixels shows (infinity: the
// full detail).
Mesh MeshPrimitive(const Primitive& p, float pixelsPerUnit)
{
    const bool isBox = p.Kind == "box", isCylinder = p.Kind == "cylinder", isCone = p.Kind == "cone",
               isLathe = p.Kind == "lathe";
    // A lathe takes no size, so its width is twice its largest radius.
    float across = isLathe ? 0.0f : std::max(p.Size.x, p.Size.y);
    if (isLathe)
        for (const Vector2 point : p.Profile)
            across = std::max(across, 2.0f * point.x);
    // A sphere curves along its height too, which its rings must follow.
    const float curve = isBox || isCylinder || isCone || isLathe ? across : std::max(across, p.Size.z);
    // A dot of a sphere (an eye's light) may be a few facets; a cylinder or cone keeps six sides, so that its ends
    // stay round.
    const int least = isBox || isCylinder || isCone || isLathe ? 6 : 4;
    // Sides written in the model hold at every scale. Otherwise the second limit goes by the width
    // alone: a sphere 0.1 wide and 0.5 tall could ask for 24 sides because of its height, but gets
    // no more than the 12 that suit its width.
    const int count =
        p.Sides ? *p.Sides : std::min(SidesFor(curve, pixelsPerUnit, least), SidesFor(across, HUGE_VALF, least));
    const int steps = StepsFor(p.Round, pixelsPerUnit, isBox ? 2 : 1);
    // No steps means a sharp edge, so the radius is dropped as well; the builders are still given
    // at least one step.
    const float round = steps > 0 ? p.Round : 0.0f;
    const Color tone = p.Colour.Tone;
    Mesh shape = isBox        ? shapes::RoundedBox(p.Size, round, tone, std::max(steps, 1))
                 : isCylinder ? shapes::Cylinder(p.Size, round, tone, count, std::max(steps, 1))
                 : isCone     ? shapes::Cone(p.Size, p.Top, tone, count)
                 : isLathe    ? shapes::Lathe(p.Profile, tone, count)
                              : shapes::Sphere(p.Size, tone, count);
    // A single name is listed, so every vertex takes slot 1, the first. Append later fits it into
    // the part's list.
    if (!p.Colour.Slot.empty())
        shape.SetColorSlots(std::vector<std::uint8_t>(shape.VertexCount(), 1), {p.Colour.Slot});

    Mesh placed;
    // The shape is turned about its own origin first and then moved, so "turn" does not swing it
    // around the part's origin.
    placed.Append(shape, glm::translate(Matrix4(1.0f), p.Position) * glm::mat4_cast(Euler(p.Turn)));
    return placed;
}

// Joins the primitives into one mesh, so that a part is a single draw. Primitives that name the
// same slot share one entry, because Append matches slots by name.
Mesh MeshPart(const std::vector<Primitive>& primitives, float pixelsPerUnit)
{
    Mesh mesh;
    for (const Primitive& primitive : primitives)
        mesh.Append(MeshPrimitive(primitive, pixelsPerUnit), Matrix4(1.0f));
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace

const Color* Palette::Find(std::string_view name) const
{
    auto found = _colors.find(name);
    return found == _colors.end() ? nullptr : &found->second;
}

// Reads one name and one colour a line. Blank and comment lines are skipped but still counted, so
// that messages give the true line.
Palette Palette::Parse(std::string_view text, std::string_view fileName)
{
    Palette palette;
    int lineNumber = 0;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        // Without a line break end is npos, and substr then takes all that is left, so the last
        // line needs no ending.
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
        // Refused rather than letting the later line win, so that a name has one meaning
        // throughout the palette.
        if (palette.Find(name))
            reader.Fail(fmt::format("\"{}\" is named twice", name));
        palette.Set(name, *color);
    }
    return palette;
}

// Goes through the text once, adding shape lines to the current part, and builds the meshes only
// after the last line. The primitives list runs parallel to the parts, one entry for each, and
// both must grow together.
Model Model::Parse(std::string_view text, std::string_view fileName, const Palette& palette)
{
    Model model;
    model._name = std::string(fileName);
    // The unnamed root is there from the start and takes the shapes written before the first part
    // line.
    model._parts.push_back({});
    std::vector<std::vector<Primitive>> primitives(1);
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
            // Names must be unique within a file, since "in" finds a parent by name alone.
            if (model.FindPart(part.Name))
                reader.Fail(fmt::format("the part \"{}\" is named twice", part.Name));
            // Without "in" a part hangs from the root.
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
                    // The new part is not in the list yet, so only earlier parts are found. That
                    // puts parents before children and rules out a part inside itself.
                    const ModelPart* found = model.FindPart(parent);
                    if (!found)
                        reader.Fail(fmt::format("no part \"{}\" comes before this line", parent));
                    // The index is kept and not the pointer, since adding a part may move the
                    // whole list.
                    part.Parent = int(found - model._parts.data());
                }
                else
                    reader.Fail(fmt::format("\"{}\" is no key of a part", key));
            }
            part.Rotation = Euler(turn);
            model._parts.push_back(std::move(part));
            primitives.emplace_back();
            // The shapes that follow belong to this part until the next part line.
            current = model._parts.size() - 1;
        }
        else if (kind == "box" || kind == "cylinder" || kind == "cone" || kind == "sphere" || kind == "lathe")
            primitives[current].push_back(ReadPrimitive(kind, reader, palette, local));
        else
            reader.Fail(fmt::format("unknown shape \"{}\"", kind));
    }

    // A part without shapes keeps a null Shape and serves only as a joint for its children.
    for (std::size_t i = 0; i < primitives.size(); ++i)
        if (!primitives[i].empty())
        {
            // The full mesh must be built before the primitives are moved into the remesher on the
            // next step. They are held by a shared pointer there, so copies of the function share
            // one list.
            auto shape = std::make_shared<Mesh>(MeshPart(primitives[i], HUGE_VALF));
            // Seen small, a part is drawn with fewer sides; the lighter forms are made when first drawn.
            shape->SetRemesher([own = std::make_shared<const std::vector<Primitive>>(std::move(primitives[i]))](
                                   float pixelsPerUnit) { return MeshPart(*own, pixelsPerUnit); });
            model._parts[i].Shape = std::move(shape);
        }
    return model;
}

// Puts the pieces side by side under a new root. Copied parts share their meshes with the
// originals, so an edit to such a mesh shows in both.
Model Model::Combine(std::string name, const std::vector<std::pair<const Model*, Vector3>>& pieces)
{
    Model model;
    model._name = std::move(name);
    model._parts.emplace_back();
    for (const auto& [piece, offset] : pieces)
    {
        // Parent indices shift by the number of parts already there. After a first piece of 3
        // parts the second starts at 4, so its part with parent 1 gets parent 5.
        const int base = int(model._parts.size());
        for (const ModelPart& part : piece->_parts)
        {
            ModelPart copy = part;
            if (copy.Parent < 0)
            {
                copy.Parent = 0;
                // Only a piece's root is moved; its other parts are placed relative to it and
                // follow.
                copy.Position += offset;
            }
            else
                copy.Parent += base;
            model._parts.push_back(std::move(copy));
        }
    }
    return model;
}

// Returns the first match, as names may repeat in a combined model. The unnamed root is never
// found, not even by an empty name.
const ModelPart* Model::FindPart(std::string_view name) const
{
    for (const ModelPart& part : _parts)
        if (!part.Name.empty() && part.Name == name)
            return &part;
    return nullptr;
}

// Climbs from the part to the root and multiplies each parent on the left, so a point goes through
// the part's own pose first. The walk ends at a negative parent, which is why the index is signed.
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

// Moves the corners of each part's box instead of its vertices. That is quick and encloses the
// model, though the box around a turned part can be looser than its shape.
Bounds Model::GetBounds() const
{
    bool any = false;
    // A model without shapes keeps these zeros and gets an empty box at the origin.
    Vector3 low{0.0f}, high{0.0f};
    for (std::size_t i = 0; i < _parts.size(); ++i)
    {
        if (!_parts[i].Shape)
            continue;
        const Bounds b = _parts[i].Shape->GetBounds();
        const Matrix4 transform = PartTransform(i);
        for (int corner = 0; corner < 8; ++corner)
        {
            // Each bit of the number picks a side of one axis: corner 5, binary 101, is (+1, -1,
            // +1).
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vector3 p = Vector3(transform * Vector4(b.Center + sign * b.Extents, 1.0f));
            low = any ? glm::min(low, p) : p;
            high = any ? glm::max(high, p) : p;
            // Set only after both lines above, so that the first corner starts low and high;
            // otherwise the origin would be drawn into the box.
            any = true;
        }
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

} // namespace brindle
