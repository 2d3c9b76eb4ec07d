/*
 * Keeps scene objects in step with order and item entities, and answers instant and perfect dishes
 * with sounds and particles. The Build functions assemble an object tree and fill the view's weak
 * handles; Link then registers the view as a listener and resets what an earlier entity may have
 * left, and entity events drive the rest. The bubble and the item each hold one running tween,
 * killed before another starts or the view is let go. Handles are tested before use, so a tree may
 * lack parts.
 */
#include "simulation/orders/views/OrderViews.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/camera/MainCameraView.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "model/EntityRefs.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/config/IAudioConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/views/ModelIcons.h"
#include "model/views/ModelLibrary.h"

#include <algorithm>

namespace brindle
{

namespace
{

using ClipOf = const AssetRef<AudioClip>& (IAudioConfig::*)() const;

// Requests a sound by creating an audio entity; nothing is played here. The clip comes as a config
// accessor so that it is read only once the config is known to exist. A missing config, a missing
// Audio or an empty path means silence, not an error.
void PlaySfx(Contexts& contexts, Engine& engine, ClipOf which, float volume)
{
    GameContext& game = contexts.game;
    if (!game.hasAudioConfig() || !engine.Find<Audio>())
        return;
    const AssetRef<AudioClip>& clip = (*game.audioConfig().Value.*which)();
    if (clip.Path.empty())
        return;
    AudioEntity& sound = contexts.audio.CreateEntity();
    sound.AddAudioClip(GameAssets::Of(engine).Clip(engine, clip));
    sound.AddVolume(volume);
}

Vector3 TileAt(Vector2Int tile)
{
    return {float(tile.x), float(tile.y), 0.0f};
}

} // namespace

// Up is negative z. The first term has length 4 whatever the tilt, since a rotation keeps length;
// the second is added unrotated and lifts straight up.
Vector3 EffectOffset()
{
    // Four units towards the camera and a unit and a half higher.
    return Euler(MainCameraView::Tilt, 0.0f, 0.0f) * Vector3{0.0f, 0.0f, -4.0f} + Vector3{0.0f, 0.0f, -1.5f};
}

// Order --------------------------------------------------------------------------------------------------------------

void OrderView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddItemsListener(Weak<IItemsListener>(this));
    entity.AddPositionListener(Weak<IPositionListener>(this));
    entity.AddCompleteListener(Weak<ICompleteListener>(this));
    entity.AddParentListener(Weak<IParentListener>(this));
    entity.AddParentRemovedListener(Weak<IParentRemovedListener>(this));
    // The first OnItems after this grows the bubble from nothing; later ones only punch it. The
    // side goes back to the unmirrored one until OnParent picks another.
    _spawning = true;
    _side = 1.0f;
    if (SceneObject* bubble = Bubble.Get())
        bubble->SetLocalScale(Vector3{1.0f});

    auto& engine = Engine();
    PlaySfx(contexts, engine, &IAudioConfig::CreateOrderSfx, 0.5f);
    GameContext& game = contexts.game;
    // The first item alone decides the picture, even when the order mixes dishes. An empty list, a
    // dead reference, an item without a type or a missing config leaves it null and brings up the
    // stack instead.
    GameEntity* first =
        entity.hasItems() && !entity.items().Value.empty() ? entity.items().Value.front().Entity() : nullptr;
    std::shared_ptr<Sprite> picture;
    if (first && first->hasItemType() && game.hasRestaurantConfig())
        picture = ModelIcons::Dish(engine, RestaurantConfigExtensions::GetItemConfig(game, first->itemType().Value));
    // A pooled bubble may still show the last order's dish.
    if (MeshRenderer* icon = IconRenderer.Get())
    {
        icon->OwnMaterial().SetTexture("_Texture", picture ? picture->TextureFor({256, 256}) : nullptr);
        icon->Object().SetActive(picture != nullptr);
    }
    if (SceneObject* stack = Stack.Get())
        stack->SetActive(!picture);
    if (entity.hasItems())
        ShowCount(entity.items().Value.size());
}

void OrderView::ShowCount(std::size_t count)
{
    if (Text* label = Label.Get())
        label->SetText(std::to_string(count));
}

void OrderView::OnItems(GameEntity&, const std::vector<GameEntityRef>& items)
{
    ShowCount(items.size());
    SceneObject* bubble = Bubble.Get();
    // The old tween goes first, or it would go on writing over the scale set below.
    _scale.Kill();
    if (!bubble)
        return;
    auto& tweens = Engine().Tweens();
    // At full size the bubble keeps the side it points to.
    const Vector3 full{_side, 1.0f, 1.0f};
    if (_spawning)
    {
        bubble->SetLocalScale(Vector3{0.0f});
        _scale = tweens.Scale(*bubble, full, 0.3f).SetEase(Ease::OutBack);
    }
    else
    {
        // A killed tween can leave the bubble at a size in between, so it is put back to full
        // before the punch, which swings around the size it starts from.
        bubble->SetLocalScale(full);
        _scale = tweens.PunchScale(*bubble, Vector3{-0.2f}, 0.25f, 10, 1.0f);
    }
    _scale.SetOwner(*this);
    _spawning = false;
}

// Taken from y because OnParent mirrors x alone. The absolute value matters while the bubble
// shrinks away: OutBack overshoots its target of 0, which takes the scale briefly below zero and
// would flip the number.
void OrderView::OnUpdate()
{
    // The count keeps its size on the screen, but pops and shrinks with the bubble.
    if (Text* label = Label.Get())
        if (const SceneObject* bubble = Bubble.Get())
            label->Object().SetLocalScale(Vector3{std::abs(bubble->LocalScale().y)});
}

void OrderView::OnPosition(GameEntity&, const Vector2& value)
{
    Object().SetPosition({value.x, value.y, 0.0f});
}

// The order entity outlives its completion by the 0.3 seconds of the shrink and is marked
// destroyed by the tween's end callback. The callback looks its reference up again, so an order
// already gone by then is left alone.
void OrderView::OnComplete(GameEntity& entity)
{
    _scale.Kill();
    SceneObject* bubble = Bubble.Get();
    GameEntityRef order(entity);
    auto destroy = [order] {
        if (GameEntity* live = order.Entity())
            live->isDestroyed(true);
    };
    // With nothing to shrink no callback would come, so the order is marked at once.
    if (!bubble)
    {
        destroy();
        return;
    }
    _scale = Engine().Tweens().Scale(*bubble, 0.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(destroy);
    _scale.SetOwner(*this);
}

// The view snaps onto the anchor, where an item slides instead. The side is stored for OnItems,
// which builds the bubble's full size from it.
void OrderView::OnParent(GameEntity&, const Weak<SceneObject>& parent)
{
    SceneObject* anchor = parent.Get();
    Object().SetParent(anchor, false);
    if (SceneObject* bubble = Bubble.Get(); bubble && anchor)
    {
        // The bubble points away from the car on the anchors left of its middle.
        Vector3 scale = bubble->LocalScale();
        const float side = anchor->LocalPosition().x < 0.0f ? -1.0f : 1.0f;
        _side = side;
        // Dropping the old sign first keeps a repeated parenting from flipping the bubble back: an
        // x of -1 on a left anchor gives 1 * -1 = -1. An anchor exactly in the middle, x = 0,
        // counts as right.
        scale.x = std::abs(scale.x) * side;
        bubble->SetLocalScale(scale);
    }
    Object().SetLocalPosition(Vector3{0.0f});
    Object().SetLocalScale(Vector3{1.0f});
}

void OrderView::OnParentRemoved(GameEntity&)
{
    Object().SetParent(nullptr, true);
}

void OrderView::OnDestroyed(GameEntity& entity)
{
    if (_linkedEntity.Get() != &entity)
        return;
    if (Object().Parent())
        Object().SetParent(nullptr, true);
    // Stopped before the scale is restored, so that no later step of the tween overwrites it; the
    // base class gets its turn once the view is detached and still.
    _scale.Kill();
    if (SceneObject* bubble = Bubble.Get())
        bubble->SetLocalScale(Vector3{1.0f});
    EntityViewOld::OnDestroyed(entity);
}

// Item ---------------------------------------------------------------------------------------------------------------

void ItemView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddPriceListener(Weak<IPriceListener>(this));
    entity.AddParentListener(Weak<IParentListener>(this));
    entity.AddParentRemovedListener(Weak<IParentRemovedListener>(this));
    entity.AddGridPositionListener(Weak<IGridPositionListener>(this));
    entity.AddHiddenListener(Weak<IHiddenListener>(this));
    entity.AddHiddenRemovedListener(Weak<IHiddenRemovedListener>(this));
    // Perfection is read once, here. No listener follows it, so the flag must be set before the
    // view is linked.
    const bool perfect = entity.isPerfect();
    // A pooled view may still show the last dish's price: it starts again hidden, with this one's.
    if (Text* label = ValueLabel.Get())
    {
        label->SetTint((perfect ? kit::Palette::Cash : kit::Palette::White).WithAlpha(0.0f));
        label->SetText(entity.hasPrice() ? CoinExtension::FormatValue(entity.price().Value, true, CurrencyType::Cash)
                                         : std::string());
    }
    if (MeshRenderer* renderer = Renderer.Get())
        if (const auto& material = perfect ? PerfectMaterial : RegularMaterial)
            renderer->SetMaterial(material);
    if (SceneObject* glow = PerfectGlow.Get())
        glow->SetActive(perfect);
    ShowDish(entity);
    // The item stays invisible at scale zero until OnParent runs PopIn; a grid position alone
    // places it but does not show it.
    Object().SetLocalScale(Vector3{0.0f});
    Object().SetActive(!entity.isHidden());
}

void ItemView::OnPrice(GameEntity&, double value)
{
    if (Text* label = ValueLabel.Get())
        label->SetText(CoinExtension::FormatValue(value, true, CurrencyType::Cash));
}

void ItemView::ShowDish(GameEntity& entity)
{
    // A pooled view may still hold the last dish it carried.
    if (SceneObject* old = _dish.Get())
        old->Destroy();
    _dish = {};
    GameContext& game = LinkedContexts().game;
    const ItemConfig* item = entity.hasItemType() && game.hasRestaurantConfig()
                                 ? &RestaurantConfigExtensions::GetItemConfig(game, entity.itemType().Value)
                                 : nullptr;
    // Without an item type, a config or a model path the stack stands in for the dish.
    const bool own = item && !item->Model.Path.empty();
    if (MeshRenderer* stack = Renderer.Get())
        stack->Object().SetActive(!own);
    SceneObject* plate = Plate.Get();
    if (!own || !plate)
        return;
    SceneObject& dish = ModelLibrary::Of(Engine()).Place(*plate, item->Model.Path);
    // Dishes are modelled standing on the plate's top.
    dish.SetLocalPosition({0.0f, 0.0f, -0.03f});
    _dish = dish;
}

// Restarts from zero whenever the item gets a holder. The dish grows for 0.2 seconds where it is,
// then slides for 0.2 seconds to the holder's origin while the price fades in, 0.4 seconds in
// total. The label's alpha is cleared in Link and not here, so a price once faded in stays opaque
// through later pops.
void ItemView::PopIn()
{
    _pop.Kill();
    Object().SetLocalScale(Vector3{0.0f});
    auto& tweens = Engine().Tweens();
    _pop = tweens.Sequence();
    _pop.AppendInterval(0.0f)
        .Append(tweens.Scale(Object(), 1.0f, 0.2f))
        .Append(tweens.MoveLocal(Object(), Vector3{0.0f}, 0.2f));
    if (Text* label = ValueLabel.Get())
        _pop.Join(tweens.Fade(*label, 1.0f, 0.2f));
    _pop.SetEase(Ease::OutBack);
    _pop.SetOwner(*this);
}

void ItemView::OnParent(GameEntity&, const Weak<SceneObject>& parent)
{
    // Keeping the world position leaves an offset from the new holder, and that offset is the path
    // PopIn slides along.
    Object().SetParent(parent.Get(), true);
    PopIn();
}

void ItemView::OnParentRemoved(GameEntity&)
{
    Object().SetParent(nullptr, true);
}

void ItemView::OnGridPosition(GameEntity&, const Vector2Int& value)
{
    Object().SetPosition(TileAt(value));
}

void ItemView::OnDestroyed(GameEntity& entity)
{
    if (_linkedEntity.Get() != &entity)
        return;
    // Taken off its holder, so that the view does not stay a child of something it no longer
    // belongs to.
    Object().SetParent(nullptr, true);
    _pop.Kill();
    EntityViewOld::OnDestroyed(entity);
}

// Effects ------------------------------------------------------------------------------------------------------------

void InstantItemParticlesView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddAnyInstantSpawnListener(Weak<IAnyInstantSpawnListener>(this));
}

// The effect is the entity that was spawned, not the one this view is linked to, so one view can
// serve the whole restaurant. Without a grid position there is neither sound nor particles.
void InstantItemParticlesView::OnAnyInstantSpawn(GameEntity& effect)
{
    if (!effect.hasGridPosition())
        return;
    const Vector3 at = TileAt(effect.gridPosition().Value);
    PlaySfx(LinkedContexts(), Engine(), &IAudioConfig::InstantItemSfx, 0.7f);
    if (ParticleSystem* label = LabelParticles.Get())
    {
        label->Object().SetPosition(at + EffectOffset());
        label->Emit(1);
    }
    if (ParticleSystem* dust = DustParticles.Get())
    {
        dust->Object().SetPosition(at + Vector3{0.0f, 0.0f, -1.0f});
        dust->Emit(15);
    }
}

void PerfectItemParticlesView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddAnyPerfectSpawnListener(Weak<IAnyPerfectSpawnListener>(this));
}

void PerfectItemParticlesView::OnAnyPerfectSpawn(GameEntity& effect)
{
    if (!effect.hasGridPosition())
        return;
    PlaySfx(LinkedContexts(), Engine(), &IAudioConfig::PerfectItemSfx, 0.3f);
    if (ParticleSystem* coins = CoinParticles.Get())
    {
        coins->Object().SetPosition(TileAt(effect.gridPosition().Value) + EffectOffset());
        coins->Emit(1);
    }
}

// Templates ----------------------------------------------------------------------------------------------------------

namespace
{

// Switches off looping, timed emission and autoplay, so that particles come from explicit Emit
// calls. Callers set lifetime, speed and size themselves.
ParticleSystem& Burst(SceneObject& parent, const char* name, Color a, Color b)
{
    auto& particles = parent.CreateChild(name).Add<ParticleSystem>();
    particles.Loop = false;
    particles.Rate = 0;
    particles.PlayOnEnable = false;
    particles.StartColor = a;
    particles.StartColorB = b;
    return particles;
}

} // namespace

void BuildOrderView(Engine& engine, SceneObject& root)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    auto& view = root.Add<OrderView>();
    // The bubble floats over the customer's head, facing the camera; the dish's icon is laid on it.
    SceneObject& bubble = root.CreateChild("Bubble");
    bubble.SetLocalPosition({0.0f, 0.0f, -1.9f});
    // Leaning back as the station signs do, so that the camera looking down reads it.
    SceneObject& face = bubble.CreateChild("Face");
    face.SetLocalRotation(Euler(Vector3{90.0f + MainCameraView::Tilt, 0.0f, 0.0f}));
    face.SetLocalScale(Vector3{1.5f});
    models.Place(face, "orders/OrderBubble");
    SceneObject& plate = models.Place(face, "stations/IconPlate");
    plate.SetLocalPosition({0.0f, -0.09f, 0.0f});
    plate.SetLocalScale(Vector3{0.6f});
    view.IconRenderer = PlacePictureCard(plate, 0.5f);
    // A short stack of the dish in case it has no icon of its own.
    auto stack = std::make_shared<Mesh>(shapes::Cylinder({0.22f, 0.22f, 0.05f}, 0.02f, Color::Hex(0xE0A24E), 16));
    SceneObject& stackRoot = face.CreateChild("Stack");
    view.Stack = stackRoot;
    for (int i = 0; i < 2; ++i)
    {
        SceneObject& layer = stackRoot.CreateChild("Layer" + std::to_string(i));
        layer.SetLocalPosition({0.0f, -0.12f, 0.04f - 0.06f * float(i)});
        layer.SetLocalRotation(Euler(Vector3{90.0f, 0.0f, 0.0f}));
        layer.Add<MeshRenderer>(stack, models.World());
    }
    // How many are still to come, at the bubble's lower corner; it moves to the other corner with a mirrored bubble.
    Text& count = kit::WorldLabel(bubble, "Count", 44.0f, kit::Palette::White);
    // WorldLabel hands back the text inside a holder object. The holder is what gets placed and
    // sized here; the text itself is left to OnUpdate, which rescales it.
    SceneObject& label = *count.Object().Parent();
    label.SetLocalPosition({0.42f, 0.0f, 0.25f});
    label.Require<RectTransform>().SetSizeDelta({120.0f, 80.0f});
    view.Label = count;
    view.Bubble = bubble;
}

void BuildItemView(Engine& engine, SceneObject& root)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    auto& view = root.Add<ItemView>();
    SceneObject& dish = root.CreateChild("Dish");
    dish.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Cylinder({0.34f, 0.34f, 0.04f}, 0.02f, Color::Hex(0xF6F1FA), 20)),
        models.World());
    // A short stack on the plate, warm and golden.
    SceneObject& food = dish.CreateChild("Food");
    food.SetLocalPosition({0.0f, 0.0f, -0.07f});
    auto& renderer = food.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Cylinder({0.26f, 0.26f, 0.1f}, 0.04f, Color::Hex(0xE0A24E), 20)),
        models.World());
    // This is the food's renderer and not the plate's: ShowDish hides its object to make room for
    // a model, and the plate must stay visible as that model's parent.
    view.Renderer = renderer;
    view.Plate = dish;
    view.RegularMaterial = models.World();
    // A copy, because the plate and the food use the world material too and must not take on the
    // golden tint and emission.
    auto perfect = models.World()->Copy();
    perfect->Name = "Perfect";
    perfect->SetColor("_Color", Color{1.0f, 0.95f, 0.7f, 1.0f});
    perfect->SetFloat("_Emission", 0.35f);
    view.PerfectMaterial = perfect;
    SceneObject& glow = dish.CreateChild("Sparkle");
    glow.SetLocalPosition({0.08f, 0.0f, -0.2f});
    glow.Add<MeshRenderer>(std::make_shared<Mesh>(shapes::Sphere(Vector3{0.06f}, Color::Hex(0xFFDF7A), 10)), perfect);
    view.PerfectGlow = glow;
    Text& price = kit::WorldLabel(root, "Value", 40.0f, kit::Palette::White);
    price.Object().Parent()->SetLocalPosition({0.0f, 0.0f, -0.55f});
    view.ValueLabel = price;
}

void BuildInstantItemParticles(SceneObject& root)
{
    auto& view = root.Add<InstantItemParticlesView>();
    ParticleSystem& flash = Burst(root, "Flash", Color::Hex(0xFFF3B0), Color::Hex(0xFFDF7A));
    flash.Lifetime = {0.5f, 0.5f};
    flash.Speed = {0.0f, 0.0f};
    flash.StartSize = {0.6f, 0.6f};
    view.LabelParticles = flash;
    ParticleSystem& dust = Burst(root, "Dust", Color::Hex(0xF6F1FA), Color::Hex(0xD8D2E2));
    dust.Lifetime = {0.4f, 0.7f};
    dust.Speed = {1.0f, 2.0f};
    dust.StartSize = {0.12f, 0.2f};
    dust.Shape = EmitterShape::Sphere;
    view.DustParticles = dust;
}

void BuildPerfectItemParticles(SceneObject& root)
{
    auto& view = root.Add<PerfectItemParticlesView>();
    ParticleSystem& coin = Burst(root, "Coin", Color::Hex(0xFFC53D), Color::Hex(0xFFDF7A));
    coin.Lifetime = {0.8f, 0.8f};
    coin.Speed = {1.5f, 1.5f};
    coin.StartSize = {0.3f, 0.3f};
    // Positive z is down, so gravity works against the launch: a coin rising at 1.5 comes to rest
    // after 1.5 / 3 = 0.5 seconds and falls for the remaining 0.3.
    coin.Gravity = {0.0f, 0.0f, 3.0f};
    view.CoinParticles = coin;
}

} // namespace brindle
