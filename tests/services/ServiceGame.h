#pragma once

#include "ecs/Systems.h"
#include "engine/Engine.h"
#include "model/ComponentTypes.h"
#include "support/FreshContexts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brindle
{
class EngineBinding;
class EventLog;
class IFileStore;
class LinkLog;
class SettingsStore;
struct IapSavegame;
} // namespace brindle

namespace brindle::testing
{

// The outside services as the game runs them: the real features over the local providers, in a headless engine
// whose frames run the features' execute and cleanup passes and then the rest of the frame.
class ServiceGame final : public IRoot, public Trackable
{
public:
    struct Options
    {
        // Files that the data folder holds before the start, by path.
        std::vector<std::pair<std::string, std::string>> Files;
        std::vector<int> BoughtIapIds;
        std::string ProbeAddress;
        // Provider outcomes set before the services start.
        std::vector<std::pair<std::string, std::string>> Outcomes;
        bool Web = false;
    };

    ServiceGame();
    explicit ServiceGame(Options options);
    ~ServiceGame() override;

    brindle::Engine& Host() { return *_engine; }
    Contexts& Game() { return *_contexts; }
    IFileStore& Files();
    SettingsStore& Settings();
    EventLog& Log();
    LinkLog& Links();

    // Runs frames of 1/60 s.
    void Step(int frames = 1);
    void Wait(double seconds);
    // Frames until the condition holds, at most `seconds` of game time; false when it never did.
    template <class Condition>
    bool StepUntil(Condition&& condition, double seconds = 10.0)
    {
        for (int frame = 0; frame < int(seconds * 60); ++frame)
        {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }

    // Presses and releases the visible button of that name (an object name in the scene), as a player would.
    bool Tap(std::string_view button);
    bool IsShown(std::string_view object);
    // The console lines so far that contain the text.
    int CountLines(std::string_view text) const;
    // The event-log lines that contain the text.
    int CountEvents(std::string_view text);
    bool SetOutcome(std::string_view provider, std::string_view outcome);

    // The one-frame results, as the features that asked see them in the frame they come: by the asking entity's id
    // and by purchase id.
    std::vector<std::pair<std::int64_t, RewardedResult>> RewardedResults;
    std::vector<std::pair<int, bool>> PurchaseResults;
    // Frames in which the remote configuration's activation flag was up.
    int RemoteConfigActivatedFrames = 0;

    // How often the house ad suspended and let go of the game.
    int Suspensions = 0;
    int Resumptions = 0;

    void OnFrame() override;

private:
    std::unique_ptr<brindle::Engine> _engine;
    FreshContexts _contexts;
    std::unique_ptr<EngineBinding> _binding;
    std::unique_ptr<ecs::Feature> _systems;
    std::vector<std::string> _lines;
};

} // namespace brindle::testing
