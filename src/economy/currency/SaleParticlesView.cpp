#include "economy/currency/SaleParticlesView.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/MainCameraView.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/IAudioConfig.h"

namespace brindle
{

namespace
{

// Four units towards the camera and a unit and a half higher, so that the coins fly in front of what sold.
Vector3 Lift()
{
    return Euler(MainCameraView::Tilt, 0.0f, 0.0f) * Vector3{0.0f, 0.0f, -4.0f} + Vector3{0.0f, 0.0f, -1.5f};
}

} // namespace

void SaleParticlesView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddAnySaleListener(Weak<IAnySaleListener>(this));
}

void SaleParticlesView::OnAnySale(GameEntity& entity, double)
{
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
    if (ParticleSystem* coins = Coins.Get())
    {
        coins->Object().SetPosition(Vector3{at.x, at.y, 0.0f} + Lift());
        coins->Emit(CoinsPerSale);
    }
}

void BuildSaleParticlesView(SceneObject& root)
{
    auto& view = root.Add<SaleParticlesView>();
    auto& coins = root.CreateChild("Coins").Add<ParticleSystem>();
    coins.Loop = false;
    coins.Rate = 0.0f;
    coins.PlayOnEnable = false;
    coins.Lifetime = {0.5f, 0.8f};
    coins.Speed = {1.5f, 2.8f};
    coins.StartSize = {0.14f, 0.2f};
    coins.Gravity = {0.0f, 0.0f, 5.0f};
    coins.ConeAngle = 40.0f;
    coins.StartColor = kit::Palette::Cash;
    coins.StartColorB = Color::Hex(0xFFDF7A);
    view.Coins = coins;
}

} // namespace brindle
