/*
 * Keeps a JSON document as a tree of shared nodes and writes it out as text. An object's children
 * are property nodes, each holding a name and one value; an array's children are the values
 * themselves. Parents own their children, while children refer back weakly. Set and Append place
 * nodes through Adopt, which copies a node that already has a place, so that a node does not stand
 * in two places. Accessors throw a JsonError when the node is of another kind.
 */
#include "savegame/json/JsonNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brindle
{

JsonNodePtr JsonNode::Null()
{
    return std::make_shared<JsonNode>(Private{}, JsonKind::Null);
}

JsonNodePtr JsonNode::Boolean(bool value)
{
    auto node = std::make_shared<JsonNode>(Private{}, JsonKind::Boolean);
    node->_boolean = value;
    return node;
}

JsonNodePtr JsonNode::Integer(std::int64_t value)
{
    auto node = std::make_shared<JsonNode>(Private{}, JsonKind::Integer);
    node->_integer = value;
    return node;
}

JsonNodePtr JsonNode::Float(double value)
{
    // AppendFloat relies on this: it would write such a value as inf or nan, which is not JSON.
    if (!std::isfinite(value))
        throw std::invalid_argument("JSON has no number for NaN or an infinity");
    auto node = std::make_shared<JsonNode>(Private{}, JsonKind::Float);
    node->_float = value;
    return node;
}

JsonNodePtr JsonNode::String(std::string value)
{
    auto node = std::make_shared<JsonNode>(Private{}, JsonKind::String);
    node->_text = std::move(value);
    return node;
}

JsonNodePtr JsonNode::Object()
{
    return std::make_shared<JsonNode>(Private{}, JsonKind::Object);
}

JsonNodePtr JsonNode::Array()
{
    return std::make_shared<JsonNode>(Private{}, JsonKind::Array);
}

namespace
{

const char* KindName(JsonKind kind)
{
    switch (kind)
    {
    case JsonKind::Null: return "null";
    case JsonKind::Boolean: return "a boolean";
    case JsonKind::Integer: return "an integer";
    case JsonKind::Float: return "a number";
    case JsonKind::String: return "a string";
    case JsonKind::Object: return "an object";
    case JsonKind::Array: return "an array";
    case JsonKind::Property: return "a property";
    }
    return "unknown";
}

} // namespace

void JsonNode::RequireKind(JsonKind kind, const char* what) const
{
    if (_kind != kind)
        throw JsonError(fmt::format("Cannot {} {}", what, KindName(_kind)));
}

bool JsonNode::BooleanValue() const
{
    RequireKind(JsonKind::Boolean, "read a boolean from");
    return _boolean;
}

std::int64_t JsonNode::IntegerValue() const
{
    RequireKind(JsonKind::Integer, "read an integer from");
    return _integer;
}

double JsonNode::FloatValue() const
{
    if (_kind == JsonKind::Integer)
        return double(_integer);
    RequireKind(JsonKind::Float, "read a number from");
    return _float;
}

const std::string& JsonNode::StringValue() const
{
    RequireKind(JsonKind::String, "read a string from");
    return _text;
}

JsonNodePtr JsonNode::Property(std::string_view name) const
{
    RequireKind(JsonKind::Object, "look a name up in");
    for (const auto& child : _children)
        if (child->_text == name)
            return child;
    return nullptr;
}

JsonNodePtr JsonNode::Get(std::string_view name) const
{
    const auto property = Property(name);
    // An absent name gives a null pointer, whereas a name whose value is JSON null gives a node of
    // kind Null.
    return property ? property->_children.front() : nullptr;
}

// Makes a node ready to become a child of this one, without inserting it. The caller must insert
// the returned node, which may be a copy of the one passed.
JsonNodePtr JsonNode::Adopt(JsonNodePtr node)
{
    if (!node)
        throw JsonError("Cannot place nothing in a JSON tree");
    if (node->_kind == JsonKind::Property)
        throw JsonError("A property can only stand in an object, under its own name");
    if (node->_hasParent)
        node = node->DeepCopy();
    // A node placed inside itself would own itself: place a copy of it instead.
    for (auto up = shared_from_this(); up; up = up->_parent.lock())
        if (up == node)
        {
            // Only the root can match here, since a node with a parent has already been copied.
            // The copy is taken before the insertion, so an array appended to itself gains its
            // former contents as one element.
            node = node->DeepCopy();
            break;
        }
    node->_parent = weak_from_this();
    node->_hasParent = true;
    return node;
}

void JsonNode::Release(JsonNode& node)
{
    // After this the node can be placed again without a copy. The parent's list still holds it
    // until the caller takes it out.
    node._parent.reset();
    node._hasParent = false;
}

void JsonNode::Set(std::string_view name, JsonNodePtr value)
{
    RequireKind(JsonKind::Object, "set a name in");
    if (auto property = Property(name))
    {
        // Adopted before the old value is released: a null pointer throws while the property is
        // still whole. Replacing the value inside the property also keeps the name's position in
        // the object.
        auto adopted = property->Adopt(std::move(value));
        Release(*property->_children.front());
        property->_children.front() = std::move(adopted);
        return;
    }
    auto property = std::make_shared<JsonNode>(Private{}, JsonKind::Property);
    property->_text = std::string(name);
    // The parent is set before Adopt runs, so that its climb from the property reaches this object
    // and its ancestors; otherwise placing an object inside itself would go unnoticed.
    property->_parent = weak_from_this();
    property->_hasParent = true;
    property->_children.push_back(property->Adopt(std::move(value)));
    _children.push_back(std::move(property));
}

bool JsonNode::Remove(std::string_view name)
{
    RequireKind(JsonKind::Object, "remove a name from");
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [&](const JsonNodePtr& child) { return child->_text == name; });
    if (found == _children.end())
        return false;
    // The property lets go of its object; its value stays inside the property, which is what still places it.
    Release(**found);
    // Erased last, because found and the node behind it may not be used afterwards.
    _children.erase(found);
    return true;
}

void JsonNode::Append(JsonNodePtr value)
{
    RequireKind(JsonKind::Array, "append to");
    // A value that already has a place goes in as a copy: appending the same node twice gives two
    // separate elements.
    _children.push_back(Adopt(std::move(value)));
}

const std::string& JsonNode::Name() const
{
    RequireKind(JsonKind::Property, "read the name of");
    return _text;
}

const JsonNodePtr& JsonNode::Value() const
{
    RequireKind(JsonKind::Property, "read the value of");
    return _children.front();
}

JsonNodePtr JsonNode::NextSibling() const
{
    // The parent is held weakly, so a node that outlived its tree has no sibling. Nor has a
    // property's value, being the property's only child: to walk an object, step through its
    // properties.
    const auto parent = _parent.lock();
    if (!parent || !_hasParent)
        return nullptr;
    const auto& siblings = parent->_children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const JsonNodePtr& sibling) { return sibling.get() == this; });
    if (found == siblings.end() || std::next(found) == siblings.end())
        return nullptr;
    return *std::next(found);
}

JsonNodePtr JsonNode::DeepCopy() const
{
    auto copy = std::make_shared<JsonNode>(Private{}, _kind);
    copy->_boolean = _boolean;
    copy->_integer = _integer;
    copy->_float = _float;
    copy->_text = _text;
    copy->_children.reserve(_children.size());
    for (const auto& child : _children)
    {
        auto childCopy = child->DeepCopy();
        // Links point into the new tree, not the old one; the topmost copy is left without a
        // parent for Adopt to fill in.
        childCopy->_parent = copy;
        childCopy->_hasParent = true;
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

namespace
{

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms, and F5 upward would pass U+10FFFF, so the ranges
    // leave them out.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, point = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, point = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, point = lead & 0x07;
    else
        return 0;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC, the euro sign.
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and points past the last one are not UTF-8.
    if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

void AppendFloat(std::string& text, double value)
{
    // The search below starts here, since a point in earlier text, as in [1.5,5 would hide that
    // the 5 has none.
    const std::size_t start = text.size();
    fmt::format_to(std::back_inserter(text), "{}", value);
    // A number that shows neither a point nor an exponent would read back as an integer.
    if (text.find_first_of(".e", start) == std::string::npos)
        text += ".0";
}

void Indent(std::string& text, int depth)
{
    text += '\n';
    text.append(std::size_t(depth) * 2, ' ');
}

} // namespace

void AppendJsonString(std::string& text, std::string_view value)
{
    text += '"';
    for (std::size_t at = 0; at < value.size();)
    {
        const char c = value[at];
        const std::size_t length = Utf8Length(value, at);
        if (length == 0)
        {
            // Each bad byte becomes one U+FFFD, and reading resumes at the very next byte, so a
            // stray lead byte does not swallow the letter after it.
            text += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        if (length > 1)
        {
            const std::string_view sequence = value.substr(at, length);
            // Line and paragraph separators end lines in some readers.
            if (sequence == "\xC2\x85")
                text += "\\u0085";
            else if (sequence == "\xE2\x80\xA8")
                text += "\\u2028";
            else if (sequence == "\xE2\x80\xA9")
                text += "\\u2029";
            else
                text += sequence;
            at += length;
            continue;
        }
        switch (c)
        {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                fmt::format_to(std::back_inserter(text), "\\u{:04x}", int(c));
            else
                text += c;
        }
        ++at;
    }
    text += '"';
}

void JsonNode::Write(std::string& text, bool indented, int depth) const
{
    switch (_kind)
    {
    case JsonKind::Null: text += "null"; return;
    case JsonKind::Boolean: text += _boolean ? "true" : "false"; return;
    case JsonKind::Integer: fmt::format_to(std::back_inserter(text), "{}", _integer); return;
    case JsonKind::Float: AppendFloat(text, _float); return;
    case JsonKind::String: AppendJsonString(text, _text); return;
    case JsonKind::Property:
        AppendJsonString(text, _text);
        text += indented ? ": " : ":";
        // The value starts on the property's own line and so keeps its depth. For an object
        // holding "a": [1], the name is indented by 2 spaces, the 1 by 4 and the closing bracket
        // by 2 again.
        _children.front()->Write(text, indented, depth);
        return;
    case JsonKind::Object:
    case JsonKind::Array:
    {
        const bool object = _kind == JsonKind::Object;
        text += object ? '{' : '[';
        for (std::size_t i = 0; i < _children.size(); ++i)
        {
            if (i > 0)
                text += ',';
            if (indented)
                Indent(text, depth + 1);
            _children[i]->Write(text, indented, depth + 1);
        }
        // An empty container stays on one line, as {} or [].
        if (indented && !_children.empty())
            Indent(text, depth);
        text += object ? '}' : ']';
        return;
    }
    }
}

std::string JsonNode::ToText(bool indented) const
{
    std::string text;
    Write(text, indented, 0);
    return text;
}

} // namespace brindle
