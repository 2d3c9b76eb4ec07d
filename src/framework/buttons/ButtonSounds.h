#pragma once

namespace brindle
{

class Engine;

// The sounds of a button, from the audio configuration: asked for as one-shot sound requests of the Audio context.
// Nothing plays while no game runs in the engine.
namespace ButtonSounds
{
void PlayDown(Engine& engine);
void PlayUp(Engine& engine);
// A tap on a button that cannot be used now.
void PlayDenied(Engine& engine);
} // namespace ButtonSounds

} // namespace brindle
