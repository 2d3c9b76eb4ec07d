#pragma once

namespace brindle
{

class Engine;

// Registers the view templates of every folder under their load names, unless they are registered already.
void RegisterGameTemplates(Engine& engine);

} // namespace brindle
