#pragma once

namespace brindle
{

class Engine;

// Registers the templates of the game's screens and prompts under their load names, unless they are there already.
void RegisterScreenTemplates(Engine& engine);

} // namespace brindle
