/*
 * Shares one living sheet among its callers through a weak reference, so a sheet that all its
 * holders released is made anew.
 */
#include "framework/kit/TextSprites.h"

#include "engine/ui/Text.h"

namespace brindle::kit
{

std::shared_ptr<SpriteSheet> TextSprites::Of(Engine& engine)
{
    TextSprites* sprites = engine.Find<TextSprites>();
    if (!sprites)
        return nullptr;
    std::shared_ptr<SpriteSheet> sheet = sprites->_sheet.lock();
    if (!sheet)
    {
        sheet = sprites->_make();
        sprites->_sheet = sheet;
    }
    return sheet;
}

} // namespace brindle::kit
