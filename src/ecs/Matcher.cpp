/*
 * Builds matchers and tests entities against them. The factories and the combining methods fill up
 * to three index sets, then call Update, which puts each set in order and derives their union.
 * Equality and hashing compare the sets element by element, so they depend on that normal form.
 * The component names serve only the text form.
 */
#include "ecs/Matcher.h"

#include "ecs/Entity.h"

#include <algorithm>
#include <stdexcept>

namespace brindle::ecs
{
namespace
{

void SortUnique(std::vector<int>& set)
{
    // Sorting comes first because unique drops only neighbouring repeats: {3, 1, 3} becomes {1, 3,
    // 3}, then {1, 3}.
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
}

} // namespace

Matcher Matcher::AllOfIndices(std::initializer_list<int> indices)
{
    Matcher matcher;
    matcher._all.assign(indices);
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOfIndices(std::initializer_list<int> indices)
{
    Matcher matcher;
    matcher._any.assign(indices);
    matcher.Update();
    return matcher;
}

Matcher Matcher::Single(int index, std::span<const std::string_view> names)
{
    Matcher matcher;
    matcher._all = {index};
    matcher._names = names;
    matcher.Update();
    return matcher;
}

Matcher& Matcher::WithAll(std::initializer_list<const Matcher*> matchers)
{
    Merge(_all, matchers);
    return *this;
}

Matcher& Matcher::WithAny(std::initializer_list<const Matcher*> matchers)
{
    Merge(_any, matchers);
    return *this;
}

Matcher& Matcher::WithNone(std::initializer_list<const Matcher*> matchers)
{
    Merge(_none, matchers);
    return *this;
}

void Matcher::Merge(std::vector<int>& set, std::initializer_list<const Matcher*> matchers)
{
    for (const Matcher* matcher : matchers)
    {
        // Both sizes are needed: a lone any-of or none-of index also makes one index in total, but
        // leaves the all-of set empty.
        if (matcher->_indices.size() != 1 || matcher->_all.size() != 1)
            throw std::invalid_argument("Matchers are combined from matchers of one component each, not from " +
                                        matcher->ToString());
        set.insert(set.end(), matcher->_indices.begin(), matcher->_indices.end());
        // The first matcher that has names supplies them, and later ones do not replace them.
        if (_names.empty())
            _names = matcher->_names;
    }
    Update();
}

// Must follow every change to a set, or the union goes out of date and equal matchers may compare
// as different.
void Matcher::Update()
{
    SortUnique(_all);
    SortUnique(_any);
    SortUnique(_none);
    _indices = _all;
    _indices.insert(_indices.end(), _any.begin(), _any.end());
    _indices.insert(_indices.end(), _none.begin(), _none.end());
    SortUnique(_indices);
}

bool Matcher::Matches(const Entity& entity) const
{
    // An empty any-of set makes no demand, so it is tested for before the entity is asked.
    return entity.HasComponents(_all) && (_any.empty() || entity.HasAnyComponent(_any)) &&
           !entity.HasAnyComponent(_none);
}

// Answers for a state the entity need not be in: with all-of {2, 5}, an entity holding only 2
// matches when index is 5 and has is true.
bool Matcher::Matches(const Entity& entity, int index, bool has) const
{
    auto holds = [&](int i) { return i == index ? has : entity.HasComponent(i); };
    for (int i : _all)
        if (!holds(i))
            return false;
    if (!_any.empty() && std::none_of(_any.begin(), _any.end(), holds))
        return false;
    return std::none_of(_none.begin(), _none.end(), holds);
}

Trigger Matcher::Added() const
{
    return {*this, GroupEvent::Added};
}

Trigger Matcher::Removed() const
{
    return {*this, GroupEvent::Removed};
}

Trigger Matcher::AddedOrRemoved() const
{
    return {*this, GroupEvent::AddedOrRemoved};
}

bool Matcher::operator==(const Matcher& other) const
{
    return _all == other._all && _any == other._any && _none == other._none;
}

std::size_t Matcher::Hash() const
{
    std::size_t hash = 0;
    // Adding one keeps index 0 from vanishing: mixed into a hash of 0 as it stands, it would leave
    // 0.
    auto mix = [&hash](int value) { hash = hash * 1000003u ^ std::size_t(value + 1); };
    for (int index : _all)
        mix(index);
    // Negative marks part the sets, so that all-of {1, 2} and all-of {1} with any-of {2} feed in
    // different sequences.
    mix(-7);
    for (int index : _any)
        mix(index);
    mix(-11);
    for (int index : _none)
        mix(index);
    return hash;
}

std::string Matcher::ToString() const
{
    std::string text;
    auto part = [&](const char* kind, const std::vector<int>& set) {
        if (set.empty())
            return;
        if (!text.empty())
            text += ".";
        text += kind;
        text += "(";
        for (std::size_t i = 0; i < set.size(); ++i)
        {
            if (i)
                text += ", ";
            // An index beyond the name table is written as a number: without names, all-of {2, 5}
            // and none-of {7} give "AllOf(2, 5).NoneOf(7)".
            const int index = set[i];
            text += index < int(_names.size()) ? std::string(_names[index]) : std::to_string(index);
        }
        text += ")";
    };
    part("AllOf", _all);
    part("AnyOf", _any);
    part("NoneOf", _none);
    return text;
}

} // namespace brindle::ecs
