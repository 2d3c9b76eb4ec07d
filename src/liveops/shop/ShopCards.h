#pragma once

#include "engine/math/Color.h"
#include "framework/kit/Kit.h"

#include <memory>
#include <string_view>

namespace brindle
{

class BeveledViewButton;
class SceneObject;
class Sprite;
class Text;
class UiImage;

// The parts that the shop's cards share, built from the kit's colours and sizes.
namespace ShopCards
{
inline constexpr float IconSize = 132.0f;
inline constexpr float RowHeight = 180.0f;
inline constexpr float PriceWidth = 204.0f;

// A card that lays its parts out in a row: picture, texts, price. Returns the card; its face tint is the card's
// own colour.
SceneObject& Row(SceneObject& parent, std::string_view name, const Color& tint);
// The column of texts in the middle of a row card, taking the width that is left.
SceneObject& Texts(SceneObject& card);
// A line of text in a card, left-aligned and shrinking to fit.
Text& Line(SceneObject& parent, std::string_view text, float size, const Color& colour, float height);
// A picture of the card, square; empty until a sprite is set.
UiImage& Picture(SceneObject& parent, float size);
// A price button of a card, narrower than the kit's.
BeveledViewButton& PriceButton(SceneObject& parent, std::string_view name, kit::Tone tone);
// A price button that shows a currency's picture before its amount.
BeveledViewButton& CurrencyPriceButton(SceneObject& parent, std::string_view name, kit::Tone tone,
                                       std::shared_ptr<Sprite> currency);
// A small pill of a picture and a number, as a reward or an amount is shown.
Text& Amount(SceneObject& parent, std::shared_ptr<Sprite> picture, std::string_view text, float width,
             const Color& tint);
// The label on a kit button's face.
Text& LabelOf(BeveledViewButton& button);
} // namespace ShopCards

} // namespace brindle
