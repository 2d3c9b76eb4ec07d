#pragma once

#include "engine/math/Color.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brindle
{

class Contexts;
class Engine;
struct IconStyle;
class GameContext;
class SceneObject;
class Sprite;
class Text;
class UiImage;
class ViewButton;
class IAudioConfig;
template <class T>
struct AssetRef;
class AudioClip;

// What the character screens share: item pictures, rarity names and colours, sounds, and small interface parts.
namespace CharacterScreenParts
{
// The item's picture, rendered once from its model (the model its look puts on the character), in the player's
// default colours. Without a GPU the picture is blank and of the same size.
std::shared_ptr<Sprite> ItemIcon(Engine& engine, const std::string& itemId);
// How an item's picture is taken: the turn and tilt of the equipment screen, and the character's colour slots in the
// starting look, so that an apron shows the colours it is worn in.
IconStyle ItemIconStyle();
// A chest's picture, rendered from the model of the picture's own name under models/chests/ ("SmallChestOpen" for
// "characters/chests/SmallChestOpen.svg"), or the authored picture itself where no such model is.
std::shared_ptr<Sprite> ChestIcon(Engine& engine, const AssetRef<Sprite>& picture);
Color RarityColor(GameContext& game, Rarity rarity);
// The rarity of a catalogue item; throws std::out_of_range naming an id that the catalogue lacks.
Rarity RarityOf(GameContext& game, const std::string& itemId);
AttachmentCategory CategoryOf(const std::string& itemId);
// The display name of an item's own asset.
const std::string& DisplayName(const std::string& itemId);

// Plays one of the audio configuration's clips once, when the game has its audio configuration and assets.
void PlaySound(Contexts& contexts, const std::function<const AssetRef<AudioClip>&(const IAudioConfig&)>& clip);

// A colour as six upper-case hex digits, RRGGBB, for colour markup.
std::string HexDigits(const Color& color);

// A rectangle of a colour, rounded, that takes no taps.
UiImage& Plate(SceneObject& object, const Color& tint, float corner);
// A label of a size and colour, centred, that shrinks to fit.
Text& Label(SceneObject& object, std::string_view text, float size, const Color& tint);
// A child with a rectangle anchored at a point of its parent, of the size given, at an offset from that point.
SceneObject& Placed(SceneObject& parent, std::string_view name, float anchorX, float anchorY, float width, float height,
                    float x = 0.0f, float y = 0.0f);
// An arrow that bobs at what a tutorial wants touched, placed as Placed places things; a tutorial view beside it
// shows and hides it.
SceneObject& Pointer(SceneObject& parent, float anchorX, float anchorY, float x, float y);
// A bonus text with the formatted amount in its {0}.
std::string WithAmount(std::string text, const std::string& amount);
} // namespace CharacterScreenParts

} // namespace brindle
