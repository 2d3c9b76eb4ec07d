/*
 * Views share one JSON tree, and their edits, walks and text output go to the node beneath. Remove
 * and Exists reach it through Require, which turns a view of no node into a JsonError, while
 * HasValues, ToString and begin test the pointer themselves. A walk hands its settings on, so its
 * items share the console and zone of this view.
 */
#include "savegame/json/JsonObject.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <stdexcept>

namespace brindle
{

JsonObject::JsonObject() : _token(JsonNode::Object()), _settings(std::make_shared<JsonTreeSettings>()) {}

JsonObject::JsonObject(std::string_view json, JsonTreeSettings settings)
    : _token(JsonNode::Parse(json)), _settings(std::make_shared<JsonTreeSettings>(settings))
{
    if (_token->Kind() != JsonKind::Object)
        throw JsonError("The JSON text holds no object");
}

// Null settings become default ones here, as Rules and Warn dereference the pointer without a
// test.
JsonObject::JsonObject(JsonNodePtr token, std::shared_ptr<const JsonTreeSettings> settings)
    : _token(std::move(token)), _settings(settings ? std::move(settings) : std::make_shared<JsonTreeSettings>())
{}

JsonNode& JsonObject::Require() const
{
    if (!_token)
        throw JsonError("The JSON value is null");
    return *_token;
}

json::CodecRules JsonObject::Rules() const
{
    json::CodecRules rules;
    rules.Zone = _settings->Zone;
    // The lambda holds just the console pointer, so it may outlive this view but not the console.
    if (brindle::Console* console = _settings->Console)
        rules.Warn = [console](const std::string& text) { console->LogError(text); };
    return rules;
}

void JsonObject::Warn(std::string_view propertyName, const std::string& typeName, const std::exception& error) const
{
    if (brindle::Console* console = _settings->Console)
    {
        console->LogWarning(fmt::format("Could not read property {} of type {}", propertyName, typeName));
        console->LogWarning(error.what());
    }
}

void JsonObject::Remove(std::string_view propertyName)
{
    Require().Remove(propertyName);
}

bool JsonObject::Exists(std::string_view propertyName) const
{
    return Require().Property(propertyName) != nullptr;
}

bool JsonObject::HasValues() const
{
    return _token && _token->IsContainer() && !_token->Children().empty();
}

std::vector<JsonObject> JsonObject::ToList() const
{
    std::vector<JsonObject> list;
    for (JsonObject item : *this)
        list.push_back(std::move(item));
    return list;
}

std::string JsonObject::ToString() const
{
    return _token ? _token->ToText(true) : "null";
}

JsonObject::Iterator JsonObject::begin() const
{
    if (!_token || !_token->IsContainer())
        throw std::logic_error("Only an array, an object or a property can be walked");
    if (_token->Children().empty())
        return {};
    return Iterator(_token->Children().front(), _settings);
}

JsonNodePtr JsonObject::ToJsonNode(const std::vector<JsonObject>& values) const
{
    auto array = JsonNode::Array();
    // A view taken from another tree still has its place there, so Append puts in a copy; a view
    // of no node becomes a JSON null.
    for (const auto& value : values)
        array->Append(ToJsonNode(value));
    return array;
}

std::string JsonObject::DemangledName(const char* name)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free; on failure the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : name;
}

} // namespace brindle
