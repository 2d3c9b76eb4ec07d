/*
 * Turns item ids and chest pictures into sprites, colours and names by way of the equipment
 * configuration and the model library, and builds plain interface parts on scene objects that the
 * caller hands in. The functions keep no state of their own: each takes what it needs from the
 * engine, the contexts or the configuration when it is called. Pictures go through ModelIcons
 * under a key, and Pointer is put together from Placed, which fixes a part's anchor, size and
 * offset in one step.
 */
#include "characters/screens/CharacterScreenParts.h"

#include "characters/equipment/EquipmentExtensions.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemsData.h"
#include "model/views/ModelIcons.h"
#include "model/views/ModelLibrary.h"

#include <fmt/format.h>

namespace brindle
{

IconStyle CharacterScreenParts::ItemIconStyle()
{
    IconStyle style;
    style.Tilt = -62.0f;
    style.Turn = 205.0f;
    style.Margin = 0.1f;
    style.Properties.SetColor("_SkinColor", Color::Hex(0xF4C7A1));
    style.Properties.SetColor("_HairColor", Color::Hex(0x6B4A3A));
    style.Properties.SetColor("_ClothingColor", Color::Hex(0x5B8DEF));
    return style;
}

std::shared_ptr<Sprite> CharacterScreenParts::ItemIcon(Engine& engine, const std::string& itemId)
{
    const EquipmentItemConfig& config = EquipmentConfigExtensions::GetItemConfig(itemId);
    ModelLibrary& models = ModelLibrary::Of(engine);
    const IconStyle style = ItemIconStyle();
    // The "item:" prefix keeps these keys apart from the "chest:" keys that ChestIcon gives to the
    // same ModelIcons.
    return ModelIcons::Of(engine).Get("item:" + itemId, models.Get(config.ViewTemplate.Name), 256, models.Character(),
                                      style);
}

std::shared_ptr<Sprite> CharacterScreenParts::ChestIcon(Engine& engine, const AssetRef<Sprite>& picture)
{
    // Where the path has no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // path is kept. Likewise a name without a dot stays whole in the next line.
    std::string stem = picture.Path.substr(picture.Path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find_last_of('.'));
    GameAssets& assets = GameAssets::Of(engine);
    // Tested before the model library is asked, so that a chest with no model falls back to its
    // authored picture.
    if (!assets.Exists("models/chests/" + stem + ".txt"))
        return assets.Sprite(picture);
    ModelLibrary& models = ModelLibrary::Of(engine);
    IconStyle style;
    style.Tilt = -58.0f;
    style.Turn = 200.0f;
    style.Margin = 0.06f;
    return ModelIcons::Of(engine).Get("chest:" + stem, models.Get("chests/" + stem), 512, models.World(), style);
}

Color CharacterScreenParts::RarityColor(GameContext& game, Rarity rarity)
{
    return EquipmentConfigExtensions::Get(game).Config().RarityColors.at(std::size_t(rarity));
}

Rarity CharacterScreenParts::RarityOf(GameContext& game, const std::string& itemId)
{
    return EquipmentConfigExtensions::Get(game).EquipmentItemsData().Get(itemId).Rarity;
}

AttachmentCategory CharacterScreenParts::CategoryOf(const std::string& itemId)
{
    // The category is not stored with the item but follows from the bone that its asset attaches
    // to.
    return EquipmentTypes::CategoryOf(EquipmentConfigExtensions::GetItemConfig(itemId).AttachmentBone);
}

const std::string& CharacterScreenParts::DisplayName(const std::string& itemId)
{
    return EquipmentConfigExtensions::GetItemConfig(itemId).DisplayName;
}

void CharacterScreenParts::PlaySound(Contexts& contexts,
                                     const std::function<const AssetRef<AudioClip>&(const IAudioConfig&)>& clip)
{
    if (!contexts.game.hasAudioConfig())
        return;
    // The selector runs only once the configuration and the assets are known to be there, so a
    // caller's lambda may use its argument without a check. A clip that comes back empty plays
    // nothing.
    Engine& engine = EngineOf(contexts);
    if (GameAssets* assets = engine.Find<GameAssets>())
        if (auto sound = assets->Clip(engine, clip(*contexts.game.audioConfig().Value)))
            AudioHelper::PlayClip(contexts, sound);
}

std::string CharacterScreenParts::HexDigits(const Color& color)
{
    // Clamped before scaling, since a channel above 1 would need more than two digits: 0.5 becomes
    // 127.5, rounds to 128 and prints as 80. The colour's alpha is dropped.
    const auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.R), channel(color.G), channel(color.B));
}

UiImage& CharacterScreenParts::Plate(SceneObject& object, const Color& tint, float corner)
{
    // A part made by Placed already has its rectangle, while a bare child does not, so one is
    // added only where it is missing.
    if (!object.Get<RectTransform>())
        object.Add<RectTransform>();
    auto& image = object.Add<UiImage>();
    if (corner > 0.0f)
        image.SetRounded(corner);
    image.SetTint(tint);
    image.SetRaycastTarget(false);
    return image;
}

Text& CharacterScreenParts::Label(SceneObject& object, std::string_view text, float size, const Color& tint)
{
    if (!object.Get<RectTransform>())
        object.Add<RectTransform>();
    auto& label = object.Add<Text>();
    label.SetText(std::string(text));
    label.SetAutoSize(kit::Size::SmallestText, size);
    label.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    // A long text shrinks towards the smallest size on a single line. A caller that wants several
    // lines turns wrapping on afterwards, as the chest card does for its name.
    label.SetWrap(false);
    kit::SetTextColour(label, tint);
    return label;
}

SceneObject& CharacterScreenParts::Placed(SceneObject& parent, std::string_view name, float anchorX, float anchorY,
                                          float width, float height, float x, float y)
{
    SceneObject& object = parent.CreateChild(std::string(name));
    auto& rect = object.Add<RectTransform>();
    // Both anchors are the same point, so the part does not stretch with its parent and the size
    // delta is its real size. With the pivot in the middle, the offset is that of the part's
    // centre.
    rect.SetAnchors({anchorX, anchorY}, {anchorX, anchorY});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({x, y});
    return object;
}

SceneObject& CharacterScreenParts::Pointer(SceneObject& parent, float anchorX, float anchorY, float x, float y)
{
    SceneObject& holder = Placed(parent, "Pointer", anchorX, anchorY, 96, 96, x, y);
    SceneObject& arrow = Placed(holder, "Arrow", 0.5f, 0.5f, 96, 96);
    auto& image = arrow.Add<UiImage>();
    image.SetSprite(GameAssets::Of(parent.Engine()).Sprite("ui/icons/pointer.svg"));
    image.SetRaycastTarget(false);
    // The indicator is given only the inner arrow, which leaves the holder's own position and
    // rotation to the caller.
    holder.Add<TutorialIndicatorView>().ArrowTransform = arrow.Require<RectTransform>();
    return holder;
}

std::string CharacterScreenParts::WithAmount(std::string text, const std::string& amount)
{
    // Only the first {0} is replaced, and a text without one comes back unchanged: "+{0}%" with
    // "15" gives "+15%".
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, amount);
    return text;
}

} // namespace brindle
