/*
 * Builds and drives what the player sees of the gift visitor: the figure in the restaurant and the
 * popup that offers the gift. The figure drops in when its view is linked, then breathes in a
 * loop, and on removal vanishes and holds back the base class's teardown for a second. The popup
 * reads currency and amount from the visitor entity, and its button marks that entity as asking
 * for the reward. The two builders at the end assemble the scene objects and fill the fields that
 * the views use, and are registered under the names by which the gift feature asks for them.
 */
#include "liveops/gift/RewardedGiftViews.h"

#include "economy/ads/RewardedAdButton.h"
#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/gift/RewardedGiftFeature.h"
#include "liveops/shop/ShopCards.h"
#include "model/GameAssets.h"
#include "model/config/IAudioConfig.h"
#include "model/config/ICurrencyConfig.h"
#include "model/views/ModelLibrary.h"

#include <cmath>

namespace brindle
{

void RewardedGiftCharacterViewOld::OnPoolEnter()
{
    // The tweens stop first, so that none goes on moving a figure that lies in the pool.
    StopAnimations();
    EntityViewOld::OnPoolEnter();
}

void RewardedGiftCharacterViewOld::OnPoolExit()
{
    EntityViewOld::OnPoolExit();
    // Leaving shrinks the root to zero, so a reused view has to get its size back.
    Object().SetLocalScale(Vector3{1.0f});
}

void RewardedGiftCharacterViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    // A reused view may still have tweens from its last visitor; they would fight the start pose
    // set below.
    StopAnimations();
    const Vector2Int tile = entity.gridPosition().Value;
    Object().SetPosition({float(tile.x), float(tile.y), 0.0f});
    Object().SetLocalScale(Vector3{1.0f});
    // The start pose is a ray with no height and a figure two units above its place; the arrival
    // tweens bring both to rest.
    Ray->SetLocalScale({1.0f, 1.0f, 0.0f});
    CharacterTransform->SetLocalPosition({0.0f, 0.0f, 2.0f});
    CharacterTransform->SetLocalScale(Vector3{1.0f});

    Tweens& tweens = Engine().Tweens();
    Sequence arrival = tweens.Sequence();
    arrival.SetOwner(Object());
    // Axis 2 is z, so the figure falls from 2 to 0. The ray's growth is joined and runs in the
    // same 0.4 seconds; the callback follows when both are done.
    arrival.Append(tweens.MoveLocalAxis(*CharacterTransform, 2, 0.0f, 0.4f).SetEase(SpawnCurve));
    arrival.Join(tweens.Scale(*Ray, Vector3{1.0f}, 0.4f).SetEase(Ease::OutBounce));
    // The callback holds a plain pointer to the view. Making the object the owner and killing the
    // sequence in StopAnimations tie it to the view's life.
    arrival.AppendCallback([this] {
        StartIdle();
        if (EffectParticles)
            EffectParticles->Play();
    });
    _spawn = arrival;

    GameContext& game = contexts.game;
    if (game.hasAudioConfig())
        if (auto clip = GameAssets::Of(Engine()).Clip(Engine(), game.audioConfig().Value->RewardedGiftSpawnSfx()))
            AudioHelper::PlayClip(contexts, clip).AddVolume(0.3f);
}

// Makes the figure breathe by tweening t from 0 to 1 each second. At t = 0.25 the sine is 1, so
// width and depth are 1.02 and height is 0.98; at t = 0.75 it is the reverse. The sine is zero at
// both ends, so the restart shows no jump.
void RewardedGiftCharacterViewOld::StartIdle()
{
    if (!CharacterTransform)
        return;
    CharacterTransform->SetLocalScale(Vector3{1.0f});
    // The tween loops without end, so it holds the figure weakly and skips a step if the object is
    // gone.
    Weak<SceneObject> figure = CharacterTransform;
    _idle = Engine()
                .Tweens()
                .Float(0.0f, 1.0f, 1.0f,
                       [figure](float t) {
                           if (SceneObject* object = figure.Get())
                           {
                               const float s = std::sin(_twoPi * t) * 0.02f;
                               object->SetLocalScale({1.0f + s, 1.0f + s, 1.0f - s});
                           }
                       })
                .SetLoops(-1, LoopType::Restart)
                .SetOwner(Object());
}

void RewardedGiftCharacterViewOld::StopAnimations()
{
    _spawn.Kill();
    _despawn.Kill();
    _idle.Kill();
}

// Puts off the base class's handling by a second. The entity is retained for that time and the
// view is held weakly, so the delayed call does nothing if the view has gone. StopAnimations also
// cancels the call when the view enters the pool or is linked again.
void RewardedGiftCharacterViewOld::OnDestroyed(GameEntity& entity)
{
    StopAnimations();
    if (SpawnParticles)
        SpawnParticles->Play();
    Object().SetLocalScale(Vector3{0.0f});
    // The puff plays out before the view goes.
    Weak<RewardedGiftCharacterViewOld> self(this);
    ecs::Retained<GameEntity> held(entity);
    _despawn = Engine().Tweens().DelayedCall(1.0f, [self, held] {
        if (RewardedGiftCharacterViewOld* view = self.Get(); view && held.Get())
            view->EntityViewOld::OnDestroyed(*held.Get());
    });
    _despawn.SetOwner(Object());
}

void RewardedGiftPopupView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    // Setup can run again on the same view. Without removing the earlier listener, one tap would
    // call StartVideo twice.
    if (_click)
        RewardedAdButton->RemoveClickListener(*_click);
    _click = RewardedAdButton->AddClickListener([this] { StartVideo(); });
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    Update();
}

void RewardedGiftPopupView::Update()
{
    if (!_contexts)
        return;
    const GameEntity* visitor = _contexts->game.rewardedGiftEntity();
    // Without a visitor or its currency the popup keeps what it showed before.
    if (!visitor || !visitor->hasCurrencyType())
        return;
    const CurrencyType currency = visitor->currencyType().Value;
    // The amount is worked out after the popup opens, so a refresh before that shows zero.
    const double amount = visitor->hasRewardAmount() ? visitor->rewardAmount().Value : 0.0;
    CashAmount->SetText(CoinExtension::FormatCost(amount, false, currency));
    for (auto& part : CashGraphics)
        if (part)
            part->SetActive(currency == CurrencyType::Cash);
    for (auto& part : GemGraphics)
        if (part)
            part->SetActive(currency == CurrencyType::Gems);
    FreeText->SetText(std::string("Get free ") + (currency == CurrencyType::Gems ? "Gems" : "Cash") + "!");
}

void RewardedGiftPopupView::StartVideo()
{
    if (!_contexts)
        return;
    GameContext& game = _contexts->game;
    GameEntity* visitor = game.rewardedGiftEntity();
    // A second tap while the popup closes finds the visitor asked already, or gone: it asks nothing more.
    if (visitor && !visitor->isDestroyed() && visitor->isSelected() && !visitor->isTryGetReward() &&
        !visitor->isRewardedVideoPlaying() && !visitor->isClaim())
        visitor->isTryGetReward(true);
    // The popup closes even when nothing was asked. The request is set on the visitor first, so it
    // is already there when the closing is noticed.
    if (Entity().IsEnabled())
        Entity().isOpen(false);
}

namespace
{

void BuildCharacter(SceneObject& root)
{
    auto& view = root.Add<RewardedGiftCharacterViewOld>();
    ModelLibrary& models = ModelLibrary::Of(root.Engine());
    root.Add<ContactShadow>(Vector2{0.8f, 0.72f}, 0.4f);

    // A beam of light that grows up from the tile as the visitor drops in.
    SceneObject& ray = root.CreateChild("Ray");
    models.Place(ray, "scenery/GiftRay");
    view.Ray = ray;

    // The visitor faces the player, down the screen.
    SceneObject& turn = root.CreateChild("Facing");
    // The half turn sits on a parent of its own, so the drop and the breathing can change the
    // figure's position and scale without touching its facing.
    turn.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    SceneObject& figure = turn.CreateChild("Figure");
    models.Place(figure, "equipment/Body_BowTieRed");
    SceneObject& head = figure.CreateChild("Head");
    head.SetLocalPosition({0.0f, 0.0f, -0.5f});
    models.Place(head, "equipment/Head_Male");
    models.Place(head, "equipment/Hat_Investor");
    for (const float side : {-0.33f, 0.33f})
    {
        SceneObject& hand = figure.CreateChild("Hand");
        hand.SetLocalPosition({side, 0.06f, -0.24f});
        models.Place(hand, "equipment/Hand");
    }
    // The gift under the visitor's arm.
    SceneObject& gift = figure.CreateChild("Gift");
    // Because of the half turn, y = 0.42 here lies 0.42 down the screen from the body's centre, on
    // the side facing the player.
    gift.SetLocalPosition({0.0f, 0.42f, -0.16f});
    gift.SetLocalScale(Vector3{0.62f});
    models.Place(gift, "scenery/GiftBox");
    view.CharacterTransform = figure;

    // Makes a one-shot emitter: it does not start by itself, does not loop and has a rate of zero,
    // so particles come just from the burst when Play is called.
    auto sparkles = [&root](const char* name, int burst, Color colour) -> ParticleSystem& {
        auto& particles = root.CreateChild(name).Add<ParticleSystem>();
        particles.PlayOnEnable = false;
        particles.Loop = false;
        particles.Duration = 0.5f;
        particles.Rate = 0.0f;
        particles.Bursts = {{0.0f, burst}};
        particles.Lifetime = {0.4f, 0.8f};
        particles.Speed = {1.0f, 2.2f};
        particles.StartSize = {0.1f, 0.2f};
        particles.StartColor = colour;
        particles.Shape = EmitterShape::Sphere;
        return particles;
    };
    // Despite its name, this burst plays when the visitor leaves; EffectParticles plays when it
    // has landed.
    view.SpawnParticles = sparkles("SpawnParticles", 20, kit::Palette::Panel);
    view.EffectParticles = sparkles("EffectParticles", 14, kit::Palette::Cash);
}

void BuildPopup(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "A visitor!");
    auto& view = root.Add<RewardedGiftPopupView>();
    kit::Paragraph(body, "A guest with deep pockets has a present for you.");
    GameAssets& assets = GameAssets::Of(root.Engine());
    // Both pictures are built into the same row, and the view's Update shows the one that matches
    // the visitor's currency.
    SceneObject& pictures = kit::Row(body);
    pictures.Require<LayoutElement>().PreferredHeight = ShopCards::IconSize * 1.4f;
    UiImage& cash = ShopCards::Picture(pictures, ShopCards::IconSize * 1.4f);
    cash.SetSprite(assets.Sprite("icons/shop/cash-1.svg"));
    view.CashGraphics.emplace_back(&cash.Object());
    UiImage& gems = ShopCards::Picture(pictures, ShopCards::IconSize * 1.4f);
    gems.SetSprite(assets.Sprite("icons/shop/gems-2.svg"));
    view.GemGraphics.emplace_back(&gems.Object());
    // The title and the figure start empty, because their text depends on the visitor and is set
    // by Update.
    view.FreeText = kit::Title(body, "");
    view.CashAmount = kit::Figure(body, "", kit::Palette::Ink);
    view.RewardedAdButton =
        MakeRewardedButton<RewardedAdButton>(kit::Button(kit::Row(body), "Claim", kit::Tone::Info), "Claim");
}

} // namespace

void RegisterRewardedGiftTemplates(Engine& engine)
{
    RegisterTemplate(engine, RewardedGiftExtensions::CharacterTemplate, BuildCharacter);
    RegisterTemplate(engine, RewardedGiftExtensions::PopupTemplate, BuildPopup);
}

} // namespace brindle
