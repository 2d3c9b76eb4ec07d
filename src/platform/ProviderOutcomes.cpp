/*
 * Turns outcome words into values and holds back a provider's answers until they are due. Add only
 * queues; nothing runs until the owner of the queue calls Deliver with the current time.
 */
#include "platform/ProviderOutcomes.h"

#include <algorithm>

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

void PendingAnswers::Add(Weak<Trackable> owner, double now, double delay, Answer answer)
{
    _answers.push_back({std::move(owner), now + delay, std::move(answer)});
}

void PendingAnswers::Deliver(double now, ProviderOutcome outcome)
{
    // Done before the silent check, so that answers of vanished owners do not pile up during a
    // long silence.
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
    // Runs in the order of asking, not of due times. The owner is checked again because an earlier
    // answer may have destroyed it.
    for (Entry& entry : due)
        if (entry.Owner)
            entry.Run(outcome);
}

} // namespace brindle
