/*
 * Looks up the engine of the shared contexts anew for each line, so output moves to the engine's
 * console as soon as one is bound.
 */
#include "model/GameConsole.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <iostream>

namespace brindle
{

void GameConsole::Log(std::string_view text)
{
    if (Engine* engine = FindEngineOf(Contexts::sharedInstance()))
        engine->Console().Log(text);
    else
        std::cerr << text << '\n';
}

void GameConsole::LogError(std::string_view text)
{
    if (Engine* engine = FindEngineOf(Contexts::sharedInstance()))
        engine->Console().LogError(text);
    else
        std::cerr << text << '\n';
}

} // namespace brindle
