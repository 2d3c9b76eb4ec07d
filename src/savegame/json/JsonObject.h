#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "savegame/json/JsonCodec.h"
#include "savegame/json/JsonNode.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// What every view of one tree shares: where warnings go and the zone of local dates.
struct JsonTreeSettings
{
    brindle::Console* Console = nullptr;
    const ITimeZone* Zone = nullptr;
};

// A view of one node of a JSON tree, through which the migrations read and edit it. Views share the node: a change
// through one is seen through all. A view may also be of no node at all, as a read of a JSON null gives; every use of
// such a view throws JsonError.
class JsonObject
{
public:
    // A new, empty object.
    JsonObject();
    // Parses text that holds one object; throws JsonError on anything else.
    explicit JsonObject(std::string_view json, JsonTreeSettings settings = {});
    explicit JsonObject(JsonNodePtr token, std::shared_ptr<const JsonTreeSettings> settings = {});

    // The value under the name: throws JsonError when the object lacks the name, gives the empty value of T (0,
    // false, no object) for a JSON null, and throws JsonError when the value does not convert.
    template <class T>
    T Get(std::string_view propertyName) const
    {
        const JsonNodePtr value = Require().Get(propertyName);
        if (!value)
            throw JsonError("Can't read property " + TypeName<T>() + " PropertyName " + std::string(propertyName));
        if (value->IsNull())
            return EmptyValue<T>();
        return Convert<T>(value);
    }

    // False, and nothing logged, when the object lacks the name; false with two warnings when the value does not
    // convert. A JSON null gives the empty value of a record or list, and a view of the null for a JsonObject.
    template <class T>
    bool TryGet(std::string_view propertyName, T& content) const
    {
        content = EmptyValue<T>();
        const JsonNodePtr value = Require().Get(propertyName);
        if (!value)
            return false;
        try
        {
            content = Convert<T>(value);
            return true;
        }
        catch (const std::exception& error)
        {
            Warn(propertyName, TypeName<T>(), error);
            content = EmptyValue<T>();
            return false;
        }
    }

    class Property;
    // Reads as Get<JsonObject>; assigning a view to it stores that view as Set does, also under a new name.
    Property operator[](std::string_view propertyName) const;

    // Puts the value under the name: where the name stands already, or last. A view's node goes in itself, unless it
    // stands somewhere already, when a copy of it does.
    template <class T>
    void Set(std::string_view propertyName, const T& value)
    {
        Require().Set(propertyName, ToJsonNode(value));
    }

    // Nothing happens when the object lacks the name.
    void Remove(std::string_view propertyName);
    // Also true when the value is JSON null.
    bool Exists(std::string_view propertyName) const;
    bool HasValues() const;
    std::vector<JsonObject> ToList() const;
    // Indented by two blanks a level.
    std::string ToString() const;

    // True for a view of no node and for a view of a JSON null.
    bool IsNull() const { return !_token || _token->IsNull(); }
    const JsonNodePtr& Token() const { return _token; }
    const std::shared_ptr<const JsonTreeSettings>& Settings() const { return _settings; }

    // Walks the items of an array, the properties of an object or the value of a property, each step to the next
    // sibling of the current one: removing the current child ends the walk.
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = JsonObject;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(JsonNodePtr current, std::shared_ptr<const JsonTreeSettings> settings)
            : _current(std::move(current)), _settings(std::move(settings))
        {}
        JsonObject operator*() const { return JsonObject(_current, _settings); }
        Iterator& operator++()
        {
            _current = _current->NextSibling();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _current == other._current; }

    private:
        JsonNodePtr _current;
        std::shared_ptr<const JsonTreeSettings> _settings;
    };
    // Throws std::logic_error for a view of a value that holds no children.
    Iterator begin() const;
    Iterator end() const { return {}; }

private:
    JsonNode& Require() const;
    void Warn(std::string_view propertyName, const std::string& typeName, const std::exception& error) const;
    json::CodecRules Rules() const;

    template <class T>
    T EmptyValue() const
    {
        if constexpr (std::is_same_v<T, JsonObject>)
            return JsonObject(nullptr, _settings);
        else
            return T{};
    }

    template <class T>
    T Convert(const JsonNodePtr& value) const
    {
        if constexpr (std::is_same_v<T, JsonObject>)
            return JsonObject(value, _settings);
        else if constexpr (std::is_same_v<T, std::vector<JsonObject>>)
        {
            // A view of each item, as a list of records would hold each record.
            std::vector<JsonObject> items;
            if (value->IsNull())
                return items;
            if (value->Kind() != JsonKind::Array)
                throw JsonError("A list of objects cannot be read from " + value->ToText(false));
            for (const JsonNodePtr& item : value->Children())
                items.emplace_back(item, _settings);
            return items;
        }
        else
        {
            const auto rules = Rules();
            json::CodecState state(rules);
            T result{};
            json::Read(*value, result, state);
            return result;
        }
    }

    JsonNodePtr ToJsonNode(const JsonObject& value) const { return value._token ? value._token : JsonNode::Null(); }
    JsonNodePtr ToJsonNode(const Property& value) const;
    JsonNodePtr ToJsonNode(const std::vector<JsonObject>& values) const;
    JsonNodePtr ToJsonNode(std::nullptr_t) const { return JsonNode::Null(); }
    // A node given as a value goes in as a copy.
    JsonNodePtr ToJsonNode(const JsonNodePtr& node) const { return node ? node->DeepCopy() : JsonNode::Null(); }
    JsonNodePtr ToJsonNode(const char* text) const { return JsonNode::String(text); }
    template <class T>
    JsonNodePtr ToJsonNode(const T& value) const
    {
        const auto rules = Rules();
        json::CodecState state(rules);
        return json::Write(value, state);
    }

    template <class T>
    static std::string TypeName()
    {
        if constexpr (std::is_same_v<T, JsonObject>)
            return "JsonObject";
        else if constexpr (std::is_same_v<T, int>)
            return "Int32";
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return "Int64";
        else if constexpr (std::is_same_v<T, double>)
            return "Double";
        else if constexpr (std::is_same_v<T, bool>)
            return "Boolean";
        else if constexpr (std::is_same_v<T, std::string>)
            return "String";
        else
            return DemangledName(typeid(T).name());
    }
    static std::string DemangledName(const char* name);

    JsonNodePtr _token;
    std::shared_ptr<const JsonTreeSettings> _settings;
};

// What `object["name"]` stands for: read, the view of the value under the name; assigned, the value stored there.
class JsonObject::Property
{
public:
    Property(JsonObject owner, std::string_view name) : _owner(std::move(owner)), _name(name) {}

    operator JsonObject() const { return Read(); }
    Property& operator=(const JsonObject& value)
    {
        _owner.Set(_name, value);
        return *this;
    }
    Property& operator=(const Property& value) { return *this = value.Read(); }

    JsonObject Read() const { return _owner.Get<JsonObject>(_name); }
    Property operator[](std::string_view propertyName) const { return Read()[propertyName]; }
    template <class T>
    T Get(std::string_view propertyName) const
    {
        return Read().Get<T>(propertyName);
    }
    template <class T>
    bool TryGet(std::string_view propertyName, T& content) const
    {
        return Read().TryGet(propertyName, content);
    }
    template <class T>
    void Set(std::string_view propertyName, const T& value) const
    {
        Read().Set(propertyName, value);
    }
    void Remove(std::string_view propertyName) const { Read().Remove(propertyName); }
    bool Exists(std::string_view propertyName) const { return Read().Exists(propertyName); }
    bool HasValues() const { return Read().HasValues(); }
    std::vector<JsonObject> ToList() const { return Read().ToList(); }
    std::string ToString() const { return Read().ToString(); }
    bool IsNull() const { return Read().IsNull(); }
    JsonNodePtr Token() const { return Read().Token(); }
    Iterator begin() const { return Read().begin(); }
    Iterator end() const { return {}; }

private:
    JsonObject _owner;
    std::string _name;
};

inline JsonObject::Property JsonObject::operator[](std::string_view propertyName) const
{
    // Only an object has names: indexing anything else fails here, as a read would.
    if (Require().Kind() != JsonKind::Object)
        throw JsonError("Only an object can be indexed by name: " + std::string(propertyName));
    return Property(*this, propertyName);
}

inline JsonNodePtr JsonObject::ToJsonNode(const Property& value) const
{
    return ToJsonNode(value.Read());
}

// Builds a new empty array, for Set.
inline JsonNodePtr NewJsonArray()
{
    return JsonNode::Array();
}

} // namespace brindle
