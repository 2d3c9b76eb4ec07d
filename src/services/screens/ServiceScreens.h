#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "generated/GameListeners.h"
#include "platform/ads/AdMediation.h"
#include "platform/store/Purchasing.h"

#include <functional>
#include <string>

namespace brindle
{

class CanvasGroup;
class Contexts;
class SceneObject;
class Text;
class UiImage;

// Canvas orders: the block screen covers the game's interface, and what a provider shows covers the block screen.
inline constexpr int BlockScreenSortOrder = 900;
inline constexpr int ProviderScreenSortOrder = 1000;

// A press that sinks the button's face onto its lip and runs the handler on release over it.
class ServiceButton final : public Behaviour,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler
{
public:
    std::function<void()> OnClick;
    SceneObject* Face = nullptr;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

// Covers the interface while a rewarded ad, an interstitial or a purchase is under way, with a turning icon.
class BlockScreenView final : public Behaviour,
                              public IAnyRewardedVideoPlayingListener,
                              public IAnyRewardedVideoPlayingRemovedListener,
                              public IAnyInterstitialVideoPlayingListener,
                              public IAnyInterstitialVideoPlayingRemovedListener,
                              public IAnyIapPurchaseProcessingListener,
                              public IAnyIapPurchaseProcessingRemovedListener
{
public:
    static constexpr const char* TemplateName = "BlockInputView";
    static constexpr float FadeSeconds = 0.3f;

    SceneObject* _loadingIcon = nullptr;
    // Degrees a second.
    float _speed = 90.0f;
    CanvasGroup* _fadeGroup = nullptr;

    void Setup(Contexts& contexts);
    void SetActive(bool active);

    void OnAnyRewardedVideoPlaying(GameEntity& entity) override;
    void OnAnyRewardedVideoPlayingRemoved(GameEntity& entity) override;
    void OnAnyInterstitialVideoPlaying(GameEntity& entity) override;
    void OnAnyInterstitialVideoPlayingRemoved(GameEntity& entity) override;
    void OnAnyIapPurchaseProcessing(GameEntity& entity) override;
    void OnAnyIapPurchaseProcessingRemoved(GameEntity& entity) override;

    void OnEnabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Tween _fadeTween;
    GameEntityRef _gameEntityListener;
    Contexts* _contexts = nullptr;
};

// Builds the block screen's overlay into an object.
void BuildBlockInputView(SceneObject& root);

// The house ad: covers everything, counts down and can be closed at any time; it counts as watched once the count
// reached zero. It suspends the game while it shows, through the hook that the application hands it.
class HouseAdPresenter final : public IAdPresenter
{
public:
    // `suspendGame(true)` when the ad covers the game, `(false)` when it has gone.
    HouseAdPresenter(Engine& engine, std::function<void(bool)> suspendGame)
        : _engine(engine), _suspendGame(std::move(suspendGame))
    {}
    ~HouseAdPresenter() override;

    void Show(const AdDisplayInfo& ad, double seconds, std::function<void(bool watchedToEnd)> closed) override;
    void Dismiss() override;
    bool IsShown() const { return bool(_screen); }
    // The house network's debugger: its lines over the game, which goes on beneath, until Close.
    void ShowDebugger(const std::vector<std::string>& lines) override;

private:
    Engine& _engine;
    std::function<void(bool)> _suspendGame;
    Weak<SceneObject> _screen;
    Weak<SceneObject> _debugger;
    bool _suspended = false;
};

// Asks whether to buy a product, and says that no money is taken.
class PurchaseDialogPresenter final : public IPurchaseDialogPresenter
{
public:
    explicit PurchaseDialogPresenter(Engine& engine) : _engine(engine) {}
    ~PurchaseDialogPresenter() override;

    void Ask(const ProductMetadata& product, std::function<void(bool buy)> answer) override;
    bool IsShown() const { return bool(_screen); }

private:
    Engine& _engine;
    Weak<SceneObject> _screen;
};

} // namespace brindle
