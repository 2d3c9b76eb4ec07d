#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "generated/AppListeners.h"

namespace brindle
{

class CanvasGroup;
class Contexts;
class SceneObject;

// The opaque screen over everything from the first frame until the application reports its systems initialised;
// then it fades out in 0.6 seconds, still taking every tap, and hides.
class LoadingScreenView final : public Behaviour, public IAnyAppSystemsInitializedListener
{
public:
    static constexpr float FadeSeconds = 0.6f;

    Weak<CanvasGroup> FadeGroup;

    void Initialize(Contexts& contexts);
    void OnAnyAppSystemsInitialized(AppEntity& entity) override;

private:
    AppEntity* _linkedEntity = nullptr;
};

// Builds the loading screen into root.
void BuildLoadingScreen(SceneObject& root);

} // namespace brindle
