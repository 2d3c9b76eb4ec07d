/*
 * Builds the sheet of icons that texts show inline, with one slot for each InlineSprites index.
 * Only the two coins, the gem and the ad ticket are loaded from the currency configuration; the
 * other slots stay empty.
 */
#include "economy/currency/InlineSpriteSheet.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/ICurrencyConfig.h"

namespace brindle
{

std::shared_ptr<SpriteSheet> InlineSpriteSheet(Engine& engine, GameContext& game)
{
    auto sheet = std::make_shared<SpriteSheet>();
    // AdTicket is the highest index, 7, which makes eight slots; an icon numbered above it needs a
    // larger sheet.
    sheet->Sprites.resize(InlineSprites::AdTicket + 1);
    GameAssets* assets = engine.Find<GameAssets>();
    // Without assets or configuration the sheet is still full length, just without pictures.
    if (!assets || !game.hasCurrencyConfig())
        return sheet;
    const ICurrencyConfig& config = *game.currencyConfig().Value;
    const auto load = [&](int index, const AssetRef<Sprite>& icon) {
        if (!icon.Path.empty() && assets->Exists(icon.Path))
            sheet->Sprites[std::size_t(index)] = assets->Sprite(icon);
    };
    load(InlineSprites::NormalCoin, config.RegularCoin());
    load(InlineSprites::EventCoin, config.EventCoin());
    load(InlineSprites::Gem, config.PremiumCoin());
    load(InlineSprites::AdTicket, config.AdTicket());
    return sheet;
}

} // namespace brindle
