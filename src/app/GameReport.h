#pragma once

#include "engine/Engine.h"

#include <optional>
#include <string>

namespace brindle
{
class SceneObject;
}

namespace brindle::app
{

// What a development tool reads off the running game: the headless driver's answers and its start. The game
// installs one on its engine when it starts (engine.Install<GameReport>(...)); without one, a tool sees no
// restaurant and nothing loading.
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
};

} // namespace brindle::app
