#pragma once

#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"
#include "model/views/GiftContent.h"

namespace brindle
{

class ParticleSystem;

// A gift box on something owned but still wrapped: it wiggles until it is tapped, then bursts open and shows what it
// held. Its target is the entity it is assigned to, or its own.
class GiftView final : public GameEntityView,
                       public IGiftListener,
                       public IGiftRemovedListener,
                       public IGiftContentHolder
{
public:
    Weak<SceneObject> GiftContent, GiftVisual, Tutorial;
    Weak<ParticleSystem> Burst;

    void SetGiftContent(SceneObject* content) override;

private:
    void Setup() override;
    void Cleanup() override;
    // The hint follows the wrapping: a gift wrapped after the view was set up is pointed at too.
    void OnGift(GameEntity&) override
    {
        Wrap();
        UpdateHint();
    }
    void OnGiftRemoved(GameEntity&) override;
    void Wrap();
    void UpdateHint();
    GameEntity& Target() const;

    Sequence _wiggle;
    Sequence _open;
};

} // namespace brindle
