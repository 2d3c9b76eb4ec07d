#pragma once

#include "engine/core/Clock.h"
#include "model/ComponentTypes.h"
#include "model/Guid.h"
#include "model/OrderedSet.h"
#include "model/savegame/Savegame.h"
#include "savegame/json/JsonNode.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace brindle
{

struct BrindlecourtSavegame;

// How records turn into JSON nodes and back. Two sets of rules: the savegame file's, which refuse a key that the record
// does not declare and tag the game record with its type, and the lenient ones of the migrations' tree, which ignore
// such keys and write no tags.
namespace json
{

// The type tag of the game record in the savegame file.
inline constexpr std::string_view GameSavegameTypeTag = "BrindlecourtSavegame, Game";
inline constexpr std::string_view TypeTagKey = "$type";

struct CodecRules
{
    bool Strict = false;
    // Where local dates take their offset from.
    const ITimeZone* Zone = nullptr;
    // Told of every number that JSON cannot hold, with the key path and what was written instead.
    std::function<void(const std::string&)> Warn;
};

// Where in the document a conversion is, for the messages of its errors.
class CodecState
{
public:
    explicit CodecState(const CodecRules& rules) : Rules(rules) {}

    const CodecRules& Rules;

    void Push(std::string_view name) { _path.emplace_back(name); }
    void Push(std::size_t index) { _path.push_back("[" + std::to_string(index) + "]"); }
    void Pop() { _path.pop_back(); }
    std::string Path() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::vector<std::string> _path;
};

template <class T>
struct IsVector : std::false_type
{};
template <class T>
struct IsVector<std::vector<T>> : std::true_type
{};
template <class T>
struct IsOrderedSet : std::false_type
{};
template <class T>
struct IsOrderedSet<OrderedSet<T>> : std::true_type
{};
template <class T>
struct IsOptional : std::false_type
{};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{};
template <class T>
struct IsSharedPtr : std::false_type
{};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{};

template <class T>
concept Record = requires
{
    T::Fields();
};

std::string DescribeNode(const JsonNode& node);

void ReadScalar(const JsonNode& node, bool& value, CodecState& state);
void ReadScalar(const JsonNode& node, int& value, CodecState& state);
void ReadScalar(const JsonNode& node, std::int64_t& value, CodecState& state);
void ReadScalar(const JsonNode& node, double& value, CodecState& state);
void ReadScalar(const JsonNode& node, std::string& value, CodecState& state);
void ReadScalar(const JsonNode& node, DateTime& value, CodecState& state);
void ReadScalar(const JsonNode& node, Guid& value, CodecState& state);
void ReadScalar(const JsonNode& node, GameMode& value, CodecState& state);
void ReadGameSavegame(const JsonNode& node, std::shared_ptr<GameSavegame>& value, CodecState& state);

JsonNodePtr WriteScalar(bool value, CodecState& state);
JsonNodePtr WriteScalar(int value, CodecState& state);
JsonNodePtr WriteScalar(std::int64_t value, CodecState& state);
JsonNodePtr WriteScalar(double value, CodecState& state);
JsonNodePtr WriteScalar(const std::string& value, CodecState& state);
JsonNodePtr WriteScalar(DateTime value, CodecState& state);
JsonNodePtr WriteScalar(const Guid& value, CodecState& state);
JsonNodePtr WriteScalar(GameMode value, CodecState& state);
JsonNodePtr WriteGameSavegame(const GameSavegame& value, CodecState& state);

template <class T>
void Read(const JsonNode& node, T& value, CodecState& state);
template <class T>
JsonNodePtr Write(const T& value, CodecState& state);

// Reads the fields of a record from an object node; the caller has made sure it is one. `skipFirst` passes over a type
// tag that the caller has read.
template <Record R>
void ReadFields(const JsonNode& node, R& record, CodecState& state, bool skipFirst = false)
{
    const auto& properties = node.Children();
    for (std::size_t i = skipFirst ? 1 : 0; i < properties.size(); ++i)
    {
        const JsonNode& property = *properties[i];
        const std::string& name = property.Name();
        state.Push(name);
        const bool declared = std::apply(
            [&](const auto&... fields) {
                return (
                    (fields.Name == name ? (Read(*property.Value(), record.*(fields.Member), state), true) : false) ||
                    ...);
            },
            R::Fields());
        if (!declared && state.Rules.Strict)
            state.Fail("the record declares no such key");
        state.Pop();
    }
}

template <Record R>
void WriteFields(const R& record, JsonNode& object, CodecState& state)
{
    std::apply(
        [&](const auto&... fields) {
            ((state.Push(fields.Name), object.Set(fields.Name, Write(record.*(fields.Member), state)), state.Pop()),
             ...);
        },
        R::Fields());
}

template <class T>
void Read(const JsonNode& node, T& value, CodecState& state)
{
    if constexpr (IsOptional<T>::value)
    {
        if (node.IsNull())
            value.reset();
        else
            Read(node, value.emplace(), state);
    }
    else if constexpr (std::is_same_v<T, std::shared_ptr<GameSavegame>>)
        ReadGameSavegame(node, value, state);
    else if constexpr (IsSharedPtr<T>::value)
    {
        using R = typename T::element_type;
        if (node.IsNull())
        {
            value.reset();
            return;
        }
        auto record = std::make_shared<R>();
        Read(node, *record, state);
        value = std::move(record);
    }
    else if constexpr (IsVector<T>::value || IsOrderedSet<T>::value)
    {
        value = T{};
        // The record's empty list stands for a list that the file holds as null.
        if (node.IsNull())
            return;
        if (node.Kind() != JsonKind::Array)
            state.Fail(DescribeNode(node) + " where a list belongs");
        const auto& items = node.Children();
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            state.Push(i);
            if constexpr (IsVector<T>::value)
                Read(*items[i], value.emplace_back(), state);
            else
            {
                typename std::remove_cvref_t<decltype(*value.begin())> item{};
                Read(*items[i], item, state);
                value.Add(item);
            }
            state.Pop();
        }
    }
    else if constexpr (Record<T>)
    {
        if (node.Kind() != JsonKind::Object)
            state.Fail(DescribeNode(node) + " where a record belongs");
        ReadFields(node, value, state);
    }
    else
        ReadScalar(node, value, state);
}

template <class T>
JsonNodePtr Write(const T& value, CodecState& state)
{
    if constexpr (IsOptional<T>::value)
        return value ? Write(*value, state) : JsonNode::Null();
    else if constexpr (std::is_same_v<T, std::shared_ptr<GameSavegame>>)
        return value ? WriteGameSavegame(*value, state) : JsonNode::Null();
    else if constexpr (IsSharedPtr<T>::value)
        return value ? Write(*value, state) : JsonNode::Null();
    else if constexpr (IsVector<T>::value || IsOrderedSet<T>::value)
    {
        auto array = JsonNode::Array();
        std::size_t i = 0;
        for (const auto& item : value)
        {
            state.Push(i++);
            array->Append(Write(item, state));
            state.Pop();
        }
        return array;
    }
    else if constexpr (Record<T>)
    {
        auto object = JsonNode::Object();
        WriteFields(value, *object, state);
        return object;
    }
    else
        return WriteScalar(value, state);
}

} // namespace json
} // namespace brindle
