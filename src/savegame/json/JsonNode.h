#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// A fault in JSON text or in the use of a JSON tree.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind : std::uint8_t
{
    Null,
    Boolean,
    Integer,
    Float,
    String,
    Object,
    Array,
    // A name and its value inside an object.
    Property,
};

class JsonNode;
using JsonNodePtr = std::shared_ptr<JsonNode>;

// One node of a parsed JSON tree. Containers own their children; anyone may hold a node, and a node taken out of its
// tree lives on, unchanged, for as long as it is held. A node has at most one place in a tree: attaching one that is
// placed already attaches a deep copy of it. The value of a property removed from its object still counts as placed.
class JsonNode final : public std::enable_shared_from_this<JsonNode>
{
    struct Private
    {};

public:
    // Deeper documents are refused when parsed, which keeps every walk over a tree shallow.
    static constexpr int MaxDepth = 64;

    explicit JsonNode(Private, JsonKind kind) : _kind(kind) {}

    static JsonNodePtr Null();
    static JsonNodePtr Boolean(bool value);
    static JsonNodePtr Integer(std::int64_t value);
    // Throws std::invalid_argument for NaN and infinities, which JSON cannot hold.
    static JsonNodePtr Float(double value);
    static JsonNodePtr String(std::string value);
    static JsonNodePtr Object();
    static JsonNodePtr Array();

    // One JSON value, with nothing but blanks after it; throws JsonError on anything else or past MaxDepth.
    static JsonNodePtr Parse(std::string_view text);

    JsonKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == JsonKind::Null; }
    bool IsContainer() const
    {
        return _kind == JsonKind::Object || _kind == JsonKind::Array || _kind == JsonKind::Property;
    }

    // Each throws JsonError when the node is of another kind.
    bool BooleanValue() const;
    std::int64_t IntegerValue() const;
    // Integers too.
    double FloatValue() const;
    const std::string& StringValue() const;

    // Objects. Names keep the order in which they were read or first set.
    JsonNodePtr Property(std::string_view name) const;
    // The value under the name, or null when the object lacks it.
    JsonNodePtr Get(std::string_view name) const;
    // Replaces the value of an existing name where it stands, or appends the name.
    void Set(std::string_view name, JsonNodePtr value);
    // False when the object lacks the name.
    bool Remove(std::string_view name);

    // Arrays.
    void Append(JsonNodePtr value);

    // Properties.
    const std::string& Name() const;
    const JsonNodePtr& Value() const;

    // The properties of an object, the items of an array, the value of a property.
    const std::vector<JsonNodePtr>& Children() const { return _children; }
    // The next child of the same container; null at the end and for a node out of any container.
    JsonNodePtr NextSibling() const;
    bool HasParent() const { return _hasParent; }

    JsonNodePtr DeepCopy() const;

    // Compact text on one line, or indented by two blanks a level.
    std::string ToText(bool indented = false) const;

private:
    void RequireKind(JsonKind kind, const char* what) const;
    // Takes a node into this container, or a copy of it when it is placed already.
    JsonNodePtr Adopt(JsonNodePtr node);
    static void Release(JsonNode& node);
    void Write(std::string& text, bool indented, int depth) const;

    JsonKind _kind;
    bool _hasParent = false;
    bool _boolean = false;
    std::int64_t _integer = 0;
    double _float = 0.0;
    // A string's value, or a property's name.
    std::string _text;
    std::vector<JsonNodePtr> _children;
    std::weak_ptr<JsonNode> _parent;
};

// Appends a JSON string literal. Bytes that are not UTF-8 are written as U+FFFD, so the text always parses again.
void AppendJsonString(std::string& text, std::string_view value);

} // namespace brindle
