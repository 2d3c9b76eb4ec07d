#pragma once

#include "engine/Engine.h"

#include <functional>
#include <memory>

namespace brindle
{

struct SpriteSheet;

namespace kit
{

// The pictures that the game's texts show inline, by the numbers of their <sprite=N> tags: coins, gems, tickets.
// The application installs it at start; every text that the kit makes then shows them. The texts keep the sheet:
// it is made when a text asks for it and none is alive, so that its pictures go when no text shows them.
class TextSprites final : public IEngineService
{
public:
    explicit TextSprites(std::function<std::shared_ptr<SpriteSheet>()> make) : _make(std::move(make)) {}

    // The sheet, or null when none is installed.
    static std::shared_ptr<SpriteSheet> Of(Engine& engine);

private:
    std::function<std::shared_ptr<SpriteSheet>()> _make;
    std::weak_ptr<SpriteSheet> _sheet;
};

} // namespace kit
} // namespace brindle
