#pragma once

#include "GameReport.h"

#include "engine/core/Weak.h"
#include "engine/host/DesktopHost.h"

namespace brindle::playtest
{

// The game as the driver reads it: through the root object that the game's start placed, its start-up screens and
// the run's contexts.
class RunningGame final : public GameReport
{
public:
    explicit RunningGame(SceneObject& root) : _root(&root) {}

    // The restaurant being played (none between leaving one and entering the next), its cash, the gems, and what
    // the customers have paid since launch.
    std::optional<std::string> Restaurant() const override;
    std::string Mode() const override;
    double Cash() const override;
    double Gems() const override;
    double Sales() const override;
    int Entities() const override;
    SceneObject* ConsentButton() const override;
    bool IsLoading() const override;
    bool Show(const std::string& templateName) override;
    bool Spotlight(SceneObject& target) override;
    bool Dress(const std::string& scenery) override;
    std::vector<Sight> Sights() const override;
    Offers CurrentOffers() const override;
    std::vector<Vector2> Pointers() const override;
    bool Enter(int id) override;

private:
    Weak<SceneObject> _root;
    // The camera's size in play, before the first Dress drew it back.
    float _playedSize = 0.0f;
};

// Starts the game as the program does, and reports it to the driver.
void StartRunningGame(Engine& engine, const HostPaths& paths);

} // namespace brindle::playtest
