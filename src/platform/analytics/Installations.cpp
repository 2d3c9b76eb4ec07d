/*
 * Answers token requests after a delay, through a queue that the start of a frame delivers with
 * the outcome set at that moment. A successful answer reads the stored token or makes and stores a
 * new one, so the file is touched at delivery and not in GetToken.
 */
#include "platform/analytics/Installations.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/FileStore.h"

#include <nlohmann/json.hpp>

namespace brindle
{

LocalInstallations::LocalInstallations(IFileStore& files, const Time& time, Random& random)
    : _files(files), _time(time), _random(random)
{}

bool LocalInstallations::SetOutcome(std::string_view word)
{
    const auto outcome = ParseProviderOutcome(word);
    // An unknown word leaves the outcome as it was.
    if (!outcome)
        return false;
    _outcome = *outcome;
    return true;
}

void LocalInstallations::GetToken(bool forceRefresh, TokenHandler done)
{
    _answers.Add(Weak<Trackable>(&_self), _time.UnscaledTimeSinceStart(), AnswerDelay,
                 [this, forceRefresh, done = std::move(done)](ProviderOutcome outcome) {
                     if (outcome == ProviderOutcome::Fail)
                         done(TaskStatus::Faulted, {});
                     else
                         done(TaskStatus::RanToCompletion, Token(forceRefresh));
                 });
}

void LocalInstallations::OnFrameStart()
{
    _answers.Deliver(_time.UnscaledTimeSinceStart(), _outcome);
}

std::string LocalInstallations::Token(bool forceRefresh)
{
    if (!forceRefresh)
        if (const auto text = _files.Read(FileName))
        {
            // Parsing without exceptions turns damaged text into a discarded value, which is no
            // object, so a damaged file leads to a new token just as a missing one does.
            const auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_object() && json.contains("Token") && json["Token"].is_string())
                return json["Token"].get<std::string>();
        }
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string token;
    for (int i = 0; i < 32; ++i)
        token += digits[std::size_t(_random.Range(0, int(digits.size())))];
    _files.Write(FileName, nlohmann::json{{"Token", token}}.dump());
    return token;
}

} // namespace brindle
