// The one place where the savegame reads JSON text: the library builds our own tree through its event interface.
#include "savegame/json/JsonNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace brindle
{
namespace
{

// Grows the tree from the parser's events, which come in text order. _open holds the containers
// not yet closed, innermost last; a new node goes into the last one, or becomes the root when none
// is open. For {"a":[1]} the object is placed and opened, the key kept, the array set under it and
// opened, and 1 appended.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    JsonNodePtr Result() const { return _root; }

    bool null() override { return Place(JsonNode::Null()); }
    bool boolean(bool value) override { return Place(JsonNode::Boolean(value)); }
    bool number_integer(number_integer_t value) override { return Place(JsonNode::Integer(value)); }
    // Integers without a minus sign arrive here. 9223372036854775807 still fits and stays an
    // Integer; 9223372036854775808 becomes a Float, and larger values may be rounded.
    bool number_unsigned(number_unsigned_t value) override
    {
        if (value <= number_unsigned_t(std::numeric_limits<std::int64_t>::max()))
            return Place(JsonNode::Integer(std::int64_t(value)));
        return Place(JsonNode::Float(double(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Place(JsonNode::Float(value)); }
    bool string(string_t& value) override { return Place(JsonNode::String(std::move(value))); }
    bool binary(binary_t&) override { throw JsonError("JSON text holds no binary values"); }

    bool start_object(std::size_t) override { return Open(JsonNode::Object()); }
    bool key(string_t& name) override
    {
        // One key is enough for any nesting: Open places a container under its key before that
        // container's own keys arrive.
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonNode::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // JsonError is not a library exception, so the catch in Parse lets it through unchanged.
        throw JsonError(error.what());
    }

private:
    bool Place(JsonNodePtr node)
    {
        if (_open.empty())
            _root = std::move(node);
        else if (_open.back()->Kind() == JsonKind::Array)
            _open.back()->Append(std::move(node));
        // A name given twice keeps its first place and its last value.
        else
            _open.back()->Set(_key, std::move(node));
        return true;
    }
    bool Open(JsonNodePtr container)
    {
        // Tested before the push: the 64th nested container is accepted, the 65th refused.
        if (int(_open.size()) >= JsonNode::MaxDepth)
            throw JsonError(fmt::format("JSON text nested deeper than {} levels", JsonNode::MaxDepth));
        // Placed while still empty; its children reach the same node later through _open.
        Place(container);
        _open.push_back(std::move(container));
        return true;
    }
    bool Close()
    {
        _open.pop_back();
        return true;
    }

    JsonNodePtr _root;
    std::vector<JsonNodePtr> _open;
    std::string _key;
};

} // namespace

JsonNodePtr JsonNode::Parse(std::string_view text)
{
    TreeBuilder builder;
    try
    {
        // The last two arguments demand that the text ends after the value, and refuse comments.
        nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, false);
    }
    catch (const nlohmann::json::exception& error)
    {
        throw JsonError(error.what());
    }
    if (!builder.Result())
        throw JsonError("JSON text holds no value");
    return builder.Result();
}

} // namespace brindle
