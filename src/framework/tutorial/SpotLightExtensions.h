#pragma once

namespace brindle
{

class GameContext;
class GameEntity;
class UiContext;

// The one spotlight that tutorials aim at what the player should tap; callers switch it with Active and Invisible.
namespace SpotLightExtensions
{
// The entity flagged SpotLight, made on first use with its view above the safe area.
GameEntity& GetSpotlight(GameContext& game, UiContext& ui);
} // namespace SpotLightExtensions

} // namespace brindle
