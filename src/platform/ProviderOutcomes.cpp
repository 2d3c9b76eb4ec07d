#include "platform/ProviderOutcomes.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle
{

std::optional<ProviderOutcome> ParseProviderOutcome(std::string_view word)
{
    if (word == "ok")
        return ProviderOutcome::Ok;
    if (word == "fail")
        return ProviderOutcome::Fail;
    if (word == "silent")
        return ProviderOutcome::Silent;
    return std::nullopt;
}

ProviderOutcomes& ProviderOutcomes::Of(Engine& engine)
{
    if (auto* registry = engine.Find<ProviderOutcomes>())
        return *registry;
    return engine.Install(std::make_unique<ProviderOutcomes>());
}

void ProviderOutcomes::Register(std::string name, IOutcomeProvider& provider)
{
    Unregister(provider);
    std::erase_if(_providers, [&](const Entry& entry) { return entry.Name == name; });
    _providers.push_back({std::move(name), &provider});
}

void ProviderOutcomes::Unregister(const IOutcomeProvider& provider)
{
    std::erase_if(_providers, [&](const Entry& entry) { return entry.Provider == &provider; });
}

std::optional<std::string> ProviderOutcomes::Set(std::string_view name, std::string_view word)
{
    for (const Entry& entry : _providers)
    {
        if (entry.Name != name)
            continue;
        if (entry.Provider->SetOutcome(word))
            return std::nullopt;
        return fmt::format("The provider {} knows no outcome {}: {}", name, word,
                           fmt::join(entry.Provider->OutcomeWords(), ", "));
    }
    return fmt::format("No provider is called {}: {}", name, fmt::join(Names(), ", "));
}

std::vector<std::string> ProviderOutcomes::Names() const
{
    std::vector<std::string> names;
    for (const Entry& entry : _providers)
        names.push_back(entry.Name);
    std::sort(names.begin(), names.end());
    return names;
}

void PendingAnswers::Add(Weak<Trackable> owner, double now, double delay, Answer answer)
{
    _answers.push_back({std::move(owner), now + delay, std::move(answer)});
}

void PendingAnswers::Deliver(double now, ProviderOutcome outcome)
{
    std::erase_if(_answers, [](const Entry& entry) { return !entry.Owner; });
    if (outcome == ProviderOutcome::Silent)
        return;
    // An answer may ask for more: those wait for a later frame.
    std::vector<Entry> due;
    for (auto it = _answers.begin(); it != _answers.end();)
    {
        if (it->DueAt <= now)
        {
            due.push_back(std::move(*it));
            it = _answers.erase(it);
        }
        else
            ++it;
    }
    for (Entry& entry : due)
        if (entry.Owner)
            entry.Run(outcome);
}

} // namespace brindle
