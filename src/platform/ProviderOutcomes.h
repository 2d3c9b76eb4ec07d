#pragma once

#include "engine/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// How a local provider answers from now on. "silent" holds every answer back until another outcome is set.
enum class ProviderOutcome
{
    Ok,
    Fail,
    Silent,
};

// "ok", "fail" and "silent"; nothing for any other word.
std::optional<ProviderOutcome> ParseProviderOutcome(std::string_view word);

// A local provider whose answers a developer can choose, by the words it knows.
class IOutcomeProvider
{
public:
    virtual ~IOutcomeProvider() = default;
    // False for a word it does not know.
    virtual bool SetOutcome(std::string_view word) = 0;
    virtual std::vector<std::string> OutcomeWords() const = 0;
};

// The local providers by name ("ads", "store", "config", "network"...), so that the headless driver and the debug
// panel can steer them. A provider registers itself when it is installed.
class ProviderOutcomes final : public IEngineService
{
public:
    // Installs the registry on the engine when it has none, and returns it.
    static ProviderOutcomes& Of(Engine& engine);

    void Register(std::string name, IOutcomeProvider& provider);
    void Unregister(const IOutcomeProvider& provider);

    // An error text for an unknown name or word, nothing when it was set.
    std::optional<std::string> Set(std::string_view name, std::string_view word);
    std::vector<std::string> Names() const;

private:
    struct Entry
    {
        std::string Name;
        IOutcomeProvider* Provider;
    };
    std::vector<Entry> _providers;
};

// Answers that a provider owes, delivered at the start of a frame, never inside the call that asked. Each belongs to
// an owner: once the owner is gone (a disposed service), its answers are dropped.
class PendingAnswers
{
public:
    using Answer = std::function<void(ProviderOutcome)>;

    // Due once `delay` seconds of real time have passed since now.
    void Add(Weak<Trackable> owner, double now, double delay, Answer answer);
    // Runs the answers that are due, with the outcome as it is now; while it is silent nothing runs.
    void Deliver(double now, ProviderOutcome outcome);
    std::size_t Count() const { return _answers.size(); }

private:
    struct Entry
    {
        Weak<Trackable> Owner;
        double DueAt;
        Answer Run;
    };
    std::vector<Entry> _answers;
};

} // namespace brindle
