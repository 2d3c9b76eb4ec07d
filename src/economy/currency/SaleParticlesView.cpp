/*
 * Answers a sale with a sound, a burst of coins and an amount that floats up and fades.
 * SaleParticlesView registers for sales and creates its label pool when it is linked; OnAnySale
 * then finds the place of the sale, emits the coins and pulls a label from the pool. The label
 * animates itself and reports the end through a callback, which pushes it back for a later sale.
 * The two build functions set up the objects that these views work on.
 */
#include "economy/currency/SaleParticlesView.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/camera/MainCameraView.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/IAudioConfig.h"

namespace brindle
{

namespace
{

constexpr float LabelSize = 56.0f;

} // namespace

Vector3 SaleParticlesView::Lift()
{
    // Up is negative z here. The tilt turns only the first offset, so that it points along the
    // camera's view, while the 1.5 is added afterwards and stays vertical whatever the tilt.
    return Euler(MainCameraView::Tilt, 0.0f, 0.0f) * Vector3{0.0f, 0.0f, -4.0f} + Vector3{0.0f, 0.0f, -1.5f};
}

void SellLabelView::OnCreated()
{
    // Kept because each float fades the label's tint to nothing, and Setup needs the built colour
    // to start the next one.
    if (Text* label = SellLabel.Get())
        _color = label->Tint();
}

void SellLabelView::Setup(const std::string& text, Vector3 position, std::function<void()> done)
{
    Text* label = SellLabel.Get();
    if (!label)
        return;
    label->SetText(text);
    // A float that still runs has to stop before the tint and scale are reset, or it would go on
    // overwriting them.
    _sequence.Kill();
    label->SetTint(_color);
    label->Object().SetLocalScale(Vector3{1.0f});
    SceneObject& object = Object();
    object.SetPosition(position);
    // The rise ends one unit above the local z read here, so the label must already stand at its
    // new position.
    auto& tweens = Engine().Tweens();
    // A pop, a rise of a unit, then a fade; the whole float is 1.75 s.
    auto sequence = tweens.Sequence();
    sequence.Append(tweens.PunchScale(label->Object(), Vector3{0.1f}, 0.15f, 10, 1.0f))
        .Append(tweens.MoveLocalAxis(object, 2, object.LocalPosition().z - 1.0f, 0.8f).SetEase(Ease::OutQuad))
        .Append(tweens.Fade(*label, 0.0f, 0.8f).SetEase(Ease::OutQuad))
        .AppendCallback(std::move(done));
    sequence.SetOwner(*this);
    _sequence = sequence;
}

void SellLabelView::OnPoolEnter()
{
    _sequence.Kill();
    Object().SetActive(false);
}

void SellLabelView::OnPoolExit()
{
    Object().SetActive(true);
}

void SellLabelView::OnDestroyed()
{
    _sequence.Kill();
}

void BuildSellLabel(SceneObject& root)
{
    auto& view = root.Add<SellLabelView>();
    view.SellLabel = kit::WorldLabel(root, "Label", LabelSize, kit::Palette::Cash);
}

void SaleParticlesView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddAnySaleListener(Weak<IAnySaleListener>(this));
    // Made once: a second Link keeps the pool and the labels that it has already created.
    if (!_labelPool)
        _labelPool.emplace([this]() -> SellLabelView& {
            SceneObject& made = Engine().Scene().Instantiate(SellLabelTemplate, &Object());
            return made.Require<SellLabelView>();
        });
}

std::vector<SellLabelView*> SaleParticlesView::Labels() const
{
    return _labelPool ? _labelPool->AllItems() : std::vector<SellLabelView*>{};
}

void SaleParticlesView::OnDestroyed(GameEntity& entity)
{
    // Labels still in the air stop and go back; those that are hidden are in the pool already.
    if (_labelPool)
        for (SellLabelView* label : Labels())
            if (label->Object().ActiveSelf())
                _labelPool->Push(*label);
    EntityViewOld::OnDestroyed(entity);
}

void SaleParticlesView::OnAnySale(GameEntity& entity, double value)
{
    // An exact position wins over a grid cell. An entity with neither has no place to show the
    // sale, and gets no sound either.
    Vector2 at{0.0f};
    if (entity.hasPosition())
        at = entity.position().Value;
    else if (entity.hasGridPosition())
        at = Vector2{float(entity.gridPosition().Value.x), float(entity.gridPosition().Value.y)};
    else
        return;
    auto& engine = Engine();
    GameContext& game = LinkedContexts().game;
    if (game.hasAudioConfig() && engine.Find<Audio>())
        if (const auto& clip = game.audioConfig().Value->SaleSfx(); !clip.Path.empty())
        {
            AudioEntity& sound = LinkedContexts().audio.CreateEntity();
            sound.AddAudioClip(GameAssets::Of(engine).Clip(engine, clip));
            sound.AddVolume(0.3f);
        }
    const Vector3 place = Vector3{at.x, at.y, 0.0f} + Lift();
    if (ParticleSystem* coins = Coins.Get())
    {
        coins->Object().SetPosition(place);
        coins->Emit(CoinsPerSale);
    }
    // Without a pool or a label template the sale still has its sound and coins, just no amount.
    if (!_labelPool || SellLabelTemplate.IsEmpty())
        return;
    SellLabelView& label = _labelPool->Pull();
    // The callback runs 1.75 s later, when the label or this view may be gone, so it holds both
    // weakly and checks them first.
    Weak<SellLabelView> handle(&label);
    Weak<SaleParticlesView> self(this);
    label.Setup(CoinExtension::FormatValue(value, true, CurrencyType::Cash), place, [self, handle] {
        SaleParticlesView* view = self.Get();
        SellLabelView* done = handle.Get();
        if (view && done && view->_labelPool)
            view->_labelPool->Push(*done);
    });
}

void BuildSaleParticlesView(SceneObject& root)
{
    auto& view = root.Add<SaleParticlesView>();
    view.SellLabelTemplate = Template{"SellLabel", BuildSellLabel};
    auto& coins = root.CreateChild("Coins").Add<ParticleSystem>();
    // No loop, no rate and no start on enable: the system stays idle until OnAnySale calls Emit.
    coins.Loop = false;
    coins.Rate = 0.0f;
    coins.PlayOnEnable = false;
    coins.Lifetime = {0.5f, 0.8f};
    coins.Speed = {1.5f, 2.8f};
    coins.StartSize = {0.14f, 0.2f};
    // Positive z is down, so this pulls the coins back after their upward burst.
    coins.Gravity = {0.0f, 0.0f, 5.0f};
    coins.ConeAngle = 40.0f;
    coins.StartColor = kit::Palette::Cash;
    coins.StartColorB = Color::Hex(0xFFDF7A);
    view.Coins = coins;
}

} // namespace brindle
