/*
 * Keeps a table of named providers with the outcome each is set to, and tells their listeners when
 * it changes. An outcome set for a name that has not joined waits in a second table until Join
 * takes it up. Join calls no listener, even when a waiting outcome replaces the default, so a
 * provider has to ask Outcome for its starting state.
 */
#include "platform/LocalProviders.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdexcept>

namespace brindle
{

LocalProviders& LocalProviders::Of(Engine& engine)
{
    if (auto* providers = engine.Find<LocalProviders>())
        return *providers;
    return engine.Install(std::make_unique<LocalProviders>(engine.Console()));
}

void LocalProviders::Join(std::string name, std::vector<std::string> outcomes,
                          std::function<void(std::string_view)> changed)
{
    if (outcomes.empty())
        throw std::invalid_argument(fmt::format("The provider {} joined with no outcomes", name));
    if (auto joined = _joined.find(name); joined != _joined.end())
    {
        // The lists are compared in order as well: "ok", "fail" and "fail", "ok" count as
        // different. A second part that matches adds only its listener and leaves the current
        // outcome as it is.
        if (joined->second.Outcomes != outcomes)
            throw std::logic_error(fmt::format("A provider named {} has already joined", name));
        if (changed)
            joined->second.Changed.push_back(std::move(changed));
        return;
    }
    Provider provider{std::move(outcomes), {}, {}};
    if (changed)
        provider.Changed.push_back(std::move(changed));
    provider.Current = provider.Outcomes.front();
    if (auto waiting = _waiting.find(name); waiting != _waiting.end())
    {
        if (std::ranges::find(provider.Outcomes, waiting->second) != provider.Outcomes.end())
            provider.Current = waiting->second;
        else
            _console.LogError(fmt::format("The provider {} has no outcome \"{}\"; it answers \"{}\"", name,
                                          waiting->second, provider.Current));
        // Used up whether it was known or not: a provider that leaves and joins again starts from
        // its first outcome, not from this one.
        _waiting.erase(waiting);
    }
    _joined.emplace(std::move(name), std::move(provider));
}

void LocalProviders::Leave(std::string_view name)
{
    // Removes the whole entry with all its listeners, also those of another part that joined under
    // the same name.
    if (auto found = _joined.find(name); found != _joined.end())
        _joined.erase(found);
}

void LocalProviders::Set(std::string_view name, std::string_view outcome)
{
    auto found = _joined.find(name);
    if (found == _joined.end())
    {
        // The last outcome set before the joining wins. It cannot be checked yet, because the list
        // of known outcomes comes with Join.
        _waiting.insert_or_assign(std::string(name), std::string(outcome));
        return;
    }
    Provider& provider = found->second;
    if (std::ranges::find(provider.Outcomes, outcome) == provider.Outcomes.end())
        throw std::invalid_argument(
            fmt::format("The provider {} answers only {}", name, fmt::join(provider.Outcomes, ", ")));
    if (provider.Current == outcome)
        return;
    // Stored before the listeners run, so one that asks Outcome already gets the new answer.
    provider.Current = std::string(outcome);
    // Copied, since a listener may leave.
    const auto listeners = provider.Changed;
    for (const auto& changed : listeners)
        changed(outcome);
}

std::string LocalProviders::Outcome(std::string_view name) const
{
    auto found = _joined.find(name);
    return found == _joined.end() ? std::string() : found->second.Current;
}

std::vector<std::string> LocalProviders::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, provider] : _joined)
        names.push_back(name);
    return names;
}

const std::vector<std::string>& LocalProviders::Outcomes(std::string_view name) const
{
    // Gives the reference something lasting to point to for an unknown name. The list of a joined
    // provider is valid only until it leaves.
    static const std::vector<std::string> none;
    auto found = _joined.find(name);
    return found == _joined.end() ? none : found->second.Outcomes;
}

} // namespace brindle
