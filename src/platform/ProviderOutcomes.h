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

// A local provider whose answers a developer can choose, by the words it knows. It joins the engine's
// LocalProviders under its name.
class IOutcomeProvider
{
public:
    virtual ~IOutcomeProvider() = default;
    // False for a word it does not know.
    virtual bool SetOutcome(std::string_view word) = 0;
    virtual std::vector<std::string> OutcomeWords() const = 0;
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
