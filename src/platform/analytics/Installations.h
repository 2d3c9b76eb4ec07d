#pragma once

#include "engine/Engine.h"
#include "platform/ProviderOutcomes.h"
#include "platform/analytics/Analytics.h"

#include <functional>
#include <string>

namespace brindle
{

class IFileStore;
class Random;
class Time;

// The analytics vendor's record of this installation: a token that names it to the vendor's servers.
class IInstallations : public IEngineService
{
public:
    using TokenHandler = std::function<void(TaskStatus status, const std::string& token)>;

    // Answers later, on the main thread; a forced refresh gives a new token. The token is empty unless the status is
    // RanToCompletion.
    virtual void GetToken(bool forceRefresh, TokenHandler done) = 0;
};

// A token made here and kept in the data directory, so that it lasts from run to run until it is refreshed. It
// answers at the start of a later frame, as it is told ("ok", "fail" or "silent").
class LocalInstallations final : public IInstallations, public IOutcomeProvider
{
public:
    static constexpr const char* FileName = "installations.json";
    static constexpr double AnswerDelay = 0.2;

    LocalInstallations(IFileStore& files, const Time& time, Random& random);

    bool SetOutcome(std::string_view word) override;
    std::vector<std::string> OutcomeWords() const override { return {"ok", "fail", "silent"}; }

    void GetToken(bool forceRefresh, TokenHandler done) override;
    void OnFrameStart() override;

private:
    std::string Token(bool forceRefresh);

    IFileStore& _files;
    const Time& _time;
    Random& _random;
    ProviderOutcome _outcome = ProviderOutcome::Ok;
    struct Self : Trackable
    {
    } _self;
    PendingAnswers _answers;
};

} // namespace brindle
