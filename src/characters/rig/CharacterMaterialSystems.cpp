/*
 * Gives each coloured character a material instance of its own, takes it back when the entity is
 * destroyed, and mirrors the player's look onto the preview. The update system gets an instance
 * from the pool on the first colour, paints it in place and replaces the component with the same
 * pointer. That component is also one of the sync system's triggers, and through it the preview
 * comes to share the player's instance. The return system takes the material off a destroyed
 * entity and gives it back to its pool.
 */
#include "characters/rig/CharacterMaterialSystems.h"

#include "engine/render/Material.h"
#include "generated/Contexts.h"
#include "generated/GameMatcher.h"
#include "model/CharacterLooks.h"

namespace brindle
{

namespace
{

// The colours that belong to one character, and so the ones that must not carry over to the next
// user of an instance.
const std::string_view LookColours[] = {CharacterLooks::SkinColor, CharacterLooks::HairColor,
                                        CharacterLooks::ClothingColor};

// Copies one look id into the preview when it differs there.
template <class Has, class Get, class Replace>
void CopyId(GameEntity& from, GameEntity& to, Has has, Get get, Replace replace)
{
    // has(to) is asked before get(to), so a preview without the component is never read. An id the
    // player lacks leaves the preview's alone, but an empty id is copied like any other: a hat
    // emptied on the player is emptied on the preview too.
    if (has(from) && (!has(to) || get(from) != get(to)))
        replace(to, get(from));
}

} // namespace

UpdateCharacterMaterialSystem::UpdateCharacterMaterialSystem(Contexts& contexts,
                                                             std::shared_ptr<Material> characterMaterial)
    : ReactiveSystem(contexts.game,
                     GameMatcher::AnyOf(GameMatcher::CharacterSkinColor(), GameMatcher::CharacterHairColor(),
                                        GameMatcher::CharacterClothingColor())
                         .Added())
{
    // A second reference, taken before the parameter is moved into the pool, so that the callback
    // can still read the template's colours. A colour the template does not have is skipped.
    std::shared_ptr<const Material> original = characterMaterial;
    _pool = std::make_shared<MaterialPool>(std::move(characterMaterial), [original](Material& instance) {
        for (std::string_view name : LookColours)
            if (std::optional<Color> colour = original->GetColor(name))
                instance.SetColor(name, *colour);
    });
}

bool UpdateCharacterMaterialSystem::Filter(const GameEntity& e) const
{
    // One colour is enough, as Execute checks each of them separately.
    return e.hasCharacterSkinColor() || e.hasCharacterHairColor() || e.hasCharacterClothingColor();
}

void UpdateCharacterMaterialSystem::Execute(GameEntity& e)
{
    // Only the first pass takes an instance; later colour changes repaint the one the entity
    // already holds.
    if (!e.hasCharacterMaterial())
        e.AddCharacterMaterial(_pool->GetInstance());
    // Copied, not referenced, because the component it comes from is replaced at the end.
    const std::shared_ptr<Material> material = e.characterMaterial().Value;
    if (e.hasCharacterSkinColor())
        material->SetColor(CharacterLooks::SkinColor, e.characterSkinColor().Value);
    if (e.hasCharacterHairColor())
        material->SetColor(CharacterLooks::HairColor, e.characterHairColor().Value);
    if (e.hasCharacterClothingColor())
        material->SetColor(CharacterLooks::ClothingColor, e.characterClothingColor().Value);
    // The pointer is the same, but painting in place does not touch the component; the replace is
    // what marks it as changed for whoever watches it.
    e.ReplaceCharacterMaterial(material);
}

// Instances go back to the pool passed in here, so it has to be the one they were taken from.
ReturnCharacterMaterialSystem::ReturnCharacterMaterialSystem(Contexts& contexts, std::shared_ptr<MaterialPool> pool)
    : ReactiveSystem(contexts.game, GameMatcher::Destroyed().Added()), _pool(std::move(pool))
{}

// Needs an entity that has a material, since the value is read without a check.
void ReturnCharacterMaterialSystem::Execute(GameEntity& e)
{
    // Taken off as well, so that a second pass in the same frame cannot return it twice. The preview shares the
    // player's instance and never goes.
    std::shared_ptr<Material> material = e.characterMaterial().Value;
    // The pointer was copied above, so removing the component does not lose the instance before it
    // is returned.
    e.RemoveCharacterMaterial();
    _pool->ReturnInstance(material);
}

// A change to any one of these components runs the whole comparison, not just the part for that
// component.
SyncPreviewWithPlayerCharacterSystem::SyncPreviewWithPlayerCharacterSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::AnyOf(GameMatcher::CharacterBodyId(), GameMatcher::CharacterHeadId(),
                                                       GameMatcher::CharacterHairId(), GameMatcher::CharacterHatId(),
                                                       GameMatcher::CharacterHandId(), GameMatcher::CharacterToolId(),
                                                       GameMatcher::CharacterMaterial())
                                        .Added()),
      _game(contexts.game)
{}

void SyncPreviewWithPlayerCharacterSystem::Execute(GameEntity& player)
{
    GameEntity* preview = _game.characterPreviewTagEntity();
    // Without a preview there is nothing to mirror.
    if (!preview)
        return;
    // The getters return copies, so the id compared and passed on does not depend on a component
    // that is being replaced.
    CopyId(
        player, *preview, [](GameEntity& e) { return e.hasCharacterBodyId(); },
        [](GameEntity& e) { return e.characterBodyId().Value; },
        [](GameEntity& e, const std::string& v) { e.ReplaceCharacterBodyId(v); });
    CopyId(
        player, *preview, [](GameEntity& e) { return e.hasCharacterHeadId(); },
        [](GameEntity& e) { return e.characterHeadId().Value; },
        [](GameEntity& e, const std::string& v) { e.ReplaceCharacterHeadId(v); });
    CopyId(
        player, *preview, [](GameEntity& e) { return e.hasCharacterHairId(); },
        [](GameEntity& e) { return e.characterHairId().Value; },
        [](GameEntity& e, const std::string& v) { e.ReplaceCharacterHairId(v); });
    CopyId(
        player, *preview, [](GameEntity& e) { return e.hasCharacterHatId(); },
        [](GameEntity& e) { return e.characterHatId().Value; },
        [](GameEntity& e, const std::string& v) { e.ReplaceCharacterHatId(v); });
    // Always the plain hand, so that the preview's hands are placed again on every change of the player's look.
    preview->ReplaceCharacterHandId(std::string(CharacterLooks::PlainHand));
    // Comes after the hand, so the preview already has its plain hand when the tool changes.
    CopyId(
        player, *preview, [](GameEntity& e) { return e.hasCharacterToolId(); },
        [](GameEntity& e) { return e.characterToolId().Value; },
        [](GameEntity& e, const std::string& v) { e.ReplaceCharacterToolId(v); });
    // Compares pointers, not colours. Once the instance is shared, a repaint by the update system
    // reaches the preview without another replace; only a different instance has to be handed
    // over.
    if (player.hasCharacterMaterial() &&
        (!preview->hasCharacterMaterial() || preview->characterMaterial().Value != player.characterMaterial().Value))
        preview->ReplaceCharacterMaterial(player.characterMaterial().Value);
}

} // namespace brindle
