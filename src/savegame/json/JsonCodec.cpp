/*
 * Converts single values and the game record between JSON nodes and fields; the header's templates
 * walk the records, lists and optionals and come here at the leaves. A reader checks the node's
 * kind before it assigns, and a mismatch throws a JsonError through CodecState::Fail. The
 * templates push a key or index before each step down and pop it afterwards, which is how the
 * message can name the place. After a throw the path is not unwound, so a state serves one
 * conversion.
 */
#include "savegame/json/JsonCodec.h"

#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/SavegameDates.h"

#include <fmt/format.h>

namespace brindle::json
{

// Joins the steps from the root: the parts a, [2] and b give a[2].b, since an index attaches to
// its list without a point.
std::string CodecState::Path() const
{
    std::string path;
    for (const auto& part : _path)
    {
        // A key may be empty in a file that was edited by hand.
        if (!path.empty() && !part.starts_with('['))
            path += '.';
        path += part;
    }
    return path;
}

void CodecState::Fail(const std::string& problem) const
{
    const std::string path = Path();
    throw JsonError(path.empty() ? problem : path + ": " + problem);
}

std::string DescribeNode(const JsonNode& node)
{
    switch (node.Kind())
    {
    case JsonKind::Null: return "null";
    case JsonKind::Boolean: return node.BooleanValue() ? "true" : "false";
    case JsonKind::Integer: return std::to_string(node.IntegerValue());
    case JsonKind::Float: return fmt::format("{}", node.FloatValue());
    case JsonKind::String:
    {
        // The text is cut after 40 bytes to keep messages short. A cut inside a multi-byte
        // character still gives valid text, because AppendJsonString writes a replacement mark for
        // each byte left over.
        std::string text;
        AppendJsonString(text, node.StringValue().substr(0, 40));
        return "the string " + text;
    }
    case JsonKind::Object: return "an object";
    case JsonKind::Array: return "a list";
    case JsonKind::Property: return "a property";
    }
    return "a value";
}

namespace
{

template <class Integer>
Integer ReadInteger(const JsonNode& node, CodecState& state, const char* typeName)
{
    // A float node is refused even when its value is whole, such as 5.0.
    if (node.Kind() != JsonKind::Integer)
        state.Fail(fmt::format("{} where a whole number belongs", DescribeNode(node)));
    const std::int64_t value = node.IntegerValue();
    // Compared in 64 bits, before the cast: 2147483648 is one above the limit of int and fails
    // here instead of being narrowed to another number. For std::int64_t itself the test cannot
    // fail.
    if (value < std::int64_t(std::numeric_limits<Integer>::min()) ||
        value > std::int64_t(std::numeric_limits<Integer>::max()))
        state.Fail(fmt::format("{} does not fit {}", value, typeName));
    return Integer(value);
}

} // namespace

void ReadScalar(const JsonNode& node, bool& value, CodecState& state)
{
    if (node.Kind() != JsonKind::Boolean)
        state.Fail(DescribeNode(node) + " where true or false belongs");
    value = node.BooleanValue();
}

void ReadScalar(const JsonNode& node, int& value, CodecState& state)
{
    value = ReadInteger<int>(node, state, "a 32-bit whole number");
}

void ReadScalar(const JsonNode& node, std::int64_t& value, CodecState& state)
{
    value = ReadInteger<std::int64_t>(node, state, "a 64-bit whole number");
}

void ReadScalar(const JsonNode& node, double& value, CodecState& state)
{
    // Integer nodes pass as well, and FloatValue converts them: 3 reads as 3.0, while above 2^53
    // in size the nearest double is taken.
    if (node.Kind() != JsonKind::Integer && node.Kind() != JsonKind::Float)
        state.Fail(DescribeNode(node) + " where a number belongs");
    value = node.FloatValue();
}

void ReadScalar(const JsonNode& node, std::string& value, CodecState& state)
{
    // Strings have no null of their own: a null reads as the empty text.
    if (node.IsNull())
    {
        value.clear();
        return;
    }
    if (node.Kind() != JsonKind::String)
        state.Fail(DescribeNode(node) + " where a text belongs");
    value = node.StringValue();
}

void ReadScalar(const JsonNode& node, DateTime& value, CodecState& state)
{
    if (node.Kind() != JsonKind::String)
        state.Fail(DescribeNode(node) + " where a date belongs");
    const auto date = ParseSavegameDate(node.StringValue(), state.Rules.Zone);
    if (!date)
        state.Fail(DescribeNode(node) + " is not a date");
    value = *date;
}

void ReadScalar(const JsonNode& node, Guid& value, CodecState& state)
{
    if (node.Kind() != JsonKind::String)
        state.Fail(DescribeNode(node) + " where an identity belongs");
    const auto guid = Guid::Parse(node.StringValue());
    if (!guid)
        state.Fail(DescribeNode(node) + " is not an identity");
    value = *guid;
}

void ReadScalar(const JsonNode& node, GameMode& value, CodecState& state)
{
    // A mode this version does not know is kept as it stands: the game plays the chain in its place, and refusing
    // the file for it would cost the player everything else in it.
    value = GameMode(ReadInteger<int>(node, state, "a game mode"));
}

void ReadGameSavegame(const JsonNode& node, std::shared_ptr<GameSavegame>& value, CodecState& state)
{
    if (node.IsNull())
    {
        value.reset();
        return;
    }
    if (node.Kind() != JsonKind::Object)
        state.Fail(DescribeNode(node) + " where the game record belongs");
    // Filled apart from value, which thus keeps its former record if a key or a field fails.
    auto record = std::make_shared<BrindlecourtSavegame>();
    bool tagged = false;
    if (state.Rules.Strict)
    {
        // The tag counts only in first place, because ReadFields passes over it by position, not
        // by name. Lenient rules skip this whole check, and a tag found there is ignored like
        // other undeclared keys.
        const auto& properties = node.Children();
        if (properties.empty() || properties.front()->Name() != TypeTagKey)
            state.Fail("the game record does not begin with its type tag");
        const JsonNode& tag = *properties.front()->Value();
        if (tag.Kind() != JsonKind::String || tag.StringValue() != GameSavegameTypeTag)
            state.Fail(DescribeNode(tag) + " names no game record that this game knows");
        tagged = true;
    }
    ReadFields(node, *record, state, tagged);
    value = std::move(record);
}

JsonNodePtr WriteScalar(bool value, CodecState&)
{
    return JsonNode::Boolean(value);
}

JsonNodePtr WriteScalar(int value, CodecState&)
{
    return JsonNode::Integer(value);
}

JsonNodePtr WriteScalar(std::int64_t value, CodecState&)
{
    return JsonNode::Integer(value);
}

JsonNodePtr WriteScalar(double value, CodecState& state)
{
    if (std::isfinite(value))
        return JsonNode::Float(value);
    // One such number would leave the whole file unreadable.
    const double written = std::isnan(value) ? 0.0
                           : value > 0       ? std::numeric_limits<double>::max()
                                             : std::numeric_limits<double>::lowest();
    // The path names the field, and a missing listener does not stop the write. Positive infinity,
    // for instance, becomes the largest finite double and NaN becomes 0.
    if (state.Rules.Warn)
        state.Rules.Warn(fmt::format("{} was {} and is written as {}", state.Path(), value, written));
    return JsonNode::Float(written);
}

JsonNodePtr WriteScalar(const std::string& value, CodecState&)
{
    return JsonNode::String(value);
}

JsonNodePtr WriteScalar(DateTime value, CodecState& state)
{
    try
    {
        return JsonNode::String(FormatSavegameDate(value, state.Rules.Zone));
    }
    catch (const std::exception& error)
    {
        // Rethrown through Fail so that the message gains the key path. Fail does not return,
        // which is why no value follows the handler.
        state.Fail(error.what());
    }
}

JsonNodePtr WriteScalar(const Guid& value, CodecState&)
{
    return JsonNode::String(value.ToString());
}

JsonNodePtr WriteScalar(GameMode value, CodecState&)
{
    return JsonNode::Integer(int(value));
}

JsonNodePtr WriteGameSavegame(const GameSavegame& value, CodecState& state)
{
    auto object = JsonNode::Object();
    const auto* game = dynamic_cast<const BrindlecourtSavegame*>(&value);
    if (!game)
        return object;
    // The one place where the declared type differs from the record held.
    if (state.Rules.Strict)
        object->Set(TypeTagKey, JsonNode::String(std::string(GameSavegameTypeTag)));
    // The fields come after the tag because Set appends new names, and strict reading demands the
    // tag as the first property.
    WriteFields(*game, *object, state);
    return object;
}

} // namespace brindle::json
