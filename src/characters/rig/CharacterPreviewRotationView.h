#pragma once

#include "framework/views/EntityView.h"
#include "generated/UiListeners.h"

namespace brindle
{

// Turns the equipment screen's preview by the screen's drag, and two seconds after the last drag turns it back to
// its default angle, keeping the screen's angle in step so that the next drag goes on from where it is.
class CharacterPreviewRotationView final : public GameEntityView, public ICharacterPreviewRotationListener
{
public:
    static constexpr const char* ScreenTemplate = "Character Equipment Inventory UiView";

    // What is turned; the view's own object when unset.
    Weak<SceneObject> Rig;
    // The angle it returns to, in degrees.
    float DefaultAngle = 200.0f;

private:
    void Setup() override;
    void Cleanup() override;
    void OnCharacterPreviewRotation(UiEntity& screen, float value) override;
    SceneObject& Turned() const;

    ecs::Retained<UiEntity> _screen;
    Sequence _return;
};

} // namespace brindle
