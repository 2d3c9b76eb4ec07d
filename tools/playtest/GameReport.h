#pragma once

#include "engine/Engine.h"

#include <optional>
#include <string>

namespace brindle
{
class SceneObject;
}

namespace brindle::playtest
{

// What the driver reads off the running game: the figures of every answer, and what `start` waits for. Whoever
// starts the game for the driver installs one (engine.Install<GameReport>(...)); without one the answers show no
// restaurant and zeros, and nothing loads.
class GameReport : public IEngineService
{
public:
    // The id of the restaurant being played, if any.
    virtual std::optional<std::string> Restaurant() const = 0;
    // "Normal" or "Event".
    virtual std::string Mode() const = 0;
    virtual double Cash() const = 0;
    virtual double Gems() const = 0;
    // Paid by customers since launch.
    virtual double Sales() const = 0;
    virtual int Entities() const = 0;
    // The consent popup's accepting button while the consent is asked, else null.
    virtual SceneObject* ConsentButton() const = 0;
    // True until the loading screen has gone.
    virtual bool IsLoading() const = 0;
    // Opens the interface panel made from the template over the game, to look at it; false when this game has no
    // interface to open it on. An unknown template throws.
    virtual bool Show(const std::string& templateName)
    {
        (void)templateName;
        return false;
    }
    // Darkens the screen but for a hole over the object, as a tutorial does, so that only it takes taps; false when
    // this game has no spotlight.
    virtual bool Spotlight(SceneObject& target)
    {
        (void)target;
        return false;
    }
};

} // namespace brindle::playtest
