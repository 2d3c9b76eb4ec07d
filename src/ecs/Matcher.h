#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindle::ecs
{

class Entity;
struct Trigger;

// A test on the components an entity holds: all of one set, any of another, none of a third.
// Equal matchers select the same group of a context.
class Matcher
{
public:
    Matcher() = default;

    static Matcher AllOfIndices(std::initializer_list<int> indices);
    static Matcher AnyOfIndices(std::initializer_list<int> indices);
    // Each given matcher selects one component; the result takes the first one's component names.
    template <class... M>
    static Matcher AllOf(const Matcher& first, const M&... rest)
    {
        return Matcher().WithAll({&first, &rest...});
    }
    template <class... M>
    static Matcher AnyOf(const Matcher& first, const M&... rest)
    {
        return Matcher().WithAny({&first, &rest...});
    }
    // Gives an all-of matcher an any-of set as well.
    template <class... M>
    Matcher AndAnyOf(const Matcher& first, const M&... rest) const
    {
        return Matcher(*this).WithAny({&first, &rest...});
    }
    template <class... M>
    Matcher NoneOf(const Matcher& first, const M&... rest) const
    {
        return Matcher(*this).WithNone({&first, &rest...});
    }

    // A matcher of the one component at index; names is the context's name table, kept by reference.
    static Matcher Single(int index, std::span<const std::string_view> names);

    bool Matches(const Entity& entity) const;
    // Whether the entity would match if it held the component at index or not, as has says.
    bool Matches(const Entity& entity, int index, bool has) const;

    std::span<const int> AllOfSet() const { return _all; }
    std::span<const int> AnyOfSet() const { return _any; }
    std::span<const int> NoneOfSet() const { return _none; }
    // Every index the matcher names, ascending and once each.
    std::span<const int> Indices() const { return _indices; }

    Trigger Added() const;
    Trigger Removed() const;
    Trigger AddedOrRemoved() const;

    bool operator==(const Matcher& other) const;
    std::size_t Hash() const;
    std::string ToString() const;

private:
    Matcher& WithAll(std::initializer_list<const Matcher*> matchers);
    Matcher& WithAny(std::initializer_list<const Matcher*> matchers);
    Matcher& WithNone(std::initializer_list<const Matcher*> matchers);
    void Merge(std::vector<int>& set, std::initializer_list<const Matcher*> matchers);
    void Update();

    std::vector<int> _all;
    std::vector<int> _any;
    std::vector<int> _none;
    std::vector<int> _indices;
    std::span<const std::string_view> _names;
};

struct MatcherHash
{
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

// When a group's change reaches a collector.
enum class GroupEvent
{
    Added,
    Removed,
    AddedOrRemoved,
};

// What a reactive system watches: entities entering a matcher's group, leaving it, or either.
struct Trigger
{
    Matcher Match;
    GroupEvent Event = GroupEvent::Added;
};

} // namespace brindle::ecs
