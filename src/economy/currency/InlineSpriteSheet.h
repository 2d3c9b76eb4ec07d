#pragma once

#include <memory>

namespace brindle
{

class Engine;
class GameContext;
struct SpriteSheet;

// The pictures that amounts show inline (<sprite=N>, by the InlineSprites numbers): the coin, the event coin and the
// gem of the currency configuration. An icon whose file is missing stays empty, and its place in a text stays blank.
std::shared_ptr<SpriteSheet> InlineSpriteSheet(Engine& engine, GameContext& game);

} // namespace brindle
