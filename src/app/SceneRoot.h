#pragma once

#include "engine/Engine.h"
#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "generated/InitListeners.h"

#include <memory>
#include <vector>

namespace brindle
{

class Contexts;
class EngineBinding;
class GDPRManager;
class IContextController;
class LoadingScreenView;
class SceneObject;

// The game's one root object. Once placed it makes the run's contexts, starts the start-up phase with the consent
// popup and the loading screen, and later hands over to the running game; the engine calls it every frame, on pause
// and resume, and at quit. Destroying it ends the run and leaves nothing behind, so a new one can start another.
class SceneRoot final : public Behaviour, public IRoot, public IAnyInitCompleteListener
{
public:
    // The name its template is registered under.
    static constexpr std::string_view TemplateName = "SceneRoot";

    Weak<brindle::LoadingScreenView> LoadingScreenView;
    Weak<brindle::GDPRManager> GDPRManager;

    SceneRoot();
    ~SceneRoot() override;

    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void OnAnyInitComplete(InitEntity& entity) override;

    // Something that covers the whole game (a house ad) pauses it as leaving the app would, and the game's passes
    // rest until it lets go; behaviours and tweens, its own countdown among them, go on.
    void Suspend(bool suspended);
    bool IsSuspended() const { return _suspended; }

    // The current phase's controller, for tests and tools: null before the start and after the end.
    IContextController* Controller() const { return _contextController.get(); }
    Contexts* RunContexts() const { return _contexts; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Update();
    void End();

    Contexts* _contexts = nullptr;
    std::unique_ptr<EngineBinding> _binding;
    std::unique_ptr<IContextController> _contextController;
    // Controllers replaced while one of their own calls was running, kept until that call has returned.
    std::vector<std::unique_ptr<IContextController>> _replaced;
    int _updating = 0;
    bool _suspended = false;
};

// Builds the root object with its loading screen and consent popup into root.
void BuildSceneRoot(SceneObject& root);

} // namespace brindle
