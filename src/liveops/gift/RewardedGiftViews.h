#pragma once

#include "engine/core/Weak.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/IButton.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <numbers>
#include <optional>
#include <vector>

namespace brindle
{

class Engine;
class ParticleSystem;
class SceneObject;
class Text;
class RewardedAdButton;

// The visitor on its tile: it drops in under a beam of light, breathes while it waits, and goes in a puff.
class RewardedGiftCharacterViewOld final : public EntityViewOld
{
public:
    Weak<SceneObject> CharacterTransform;
    Weak<SceneObject> Ray;
    Weak<ParticleSystem> SpawnParticles;
    Weak<ParticleSystem> EffectParticles;
    // How the visitor drops in.
    Ease SpawnCurve = Ease::OutBack;

    void OnPoolEnter() override;
    void OnPoolExit() override;
    void OnDestroyed(GameEntity& entity) override;
    void Link(Contexts& contexts, GameEntity& entity) override;

private:
    void StartIdle();
    void StopAnimations();

    static constexpr float _twoPi = 2.0f * std::numbers::pi_v<float>;
    Tween _spawn;
    Tween _despawn;
    Tween _idle;
};

// The gift's popup: what the visitor brings, and the button that watches an ad (or spends a ticket) for it.
class RewardedGiftPopupView final : public EntityChildView, public IGameOpenListener
{
public:
    Weak<brindle::RewardedAdButton> RewardedAdButton;
    Weak<Text> CashAmount;
    Weak<Text> FreeText;
    std::vector<Weak<SceneObject>> CashGraphics;
    std::vector<Weak<SceneObject>> GemGraphics;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity&) override { Update(); }

private:
    void Update();
    void StartVideo();

    // The popup is pooled with its visitor: each setup replaces the last one's tap.
    std::optional<IButton::ListenerId> _click;
};

void RegisterRewardedGiftTemplates(Engine& engine);

} // namespace brindle
