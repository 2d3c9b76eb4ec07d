#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <string_view>

namespace brindle
{

class UiImage;
class SceneObject;
class ViewButton;
class Text;
class RewardedAdUiButton;

// The idle cash popup: what the restaurant earned while away, for how long of the most it can store, and the two ways
// to collect it. It follows the idle cash while open and closes when the cash is collected or discarded, as when the
// event it was earned in has finished; a tap that comes after that is ignored.
class IdleCashPopup final : public UiEntityView,
                            public IUiOpenListener,
                            public IUiOpenRemovedListener,
                            public IIdleCashListener,
                            public ICollectListener,
                            public IGameDestroyedListener
{
public:
    static constexpr std::string_view TemplateName = "IdleCashPopup";

    Weak<Text> IdleCashLabel;
    Weak<Text> IdleDurationLabel;
    Weak<UiImage> DurationProgressBar;
    Weak<ViewButton> CollectButton;
    Weak<RewardedAdUiButton> CollectRewardedButton;
    Weak<SceneObject> ValueMultiplierParent;
    Weak<Text> ValueMultiplierLabel;
    Weak<SceneObject> DurationMultiplierParent;
    Weak<Text> DurationMultiplierLabel;

    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;
    void OnIdleCash(GameEntity& entity, double value) override;
    void OnCollect(GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    void Cleanup() override;

protected:
    void Setup() override;

private:
    // The idle cash still waiting to be collected, or null once it has been collected or discarded.
    GameEntity* Pending() const;
    void Collect(bool rewarded);
    void Show(double value);
    void Release();
    void Close();

    ecs::Retained<GameEntity> _idleCash;
};

void BuildIdleCashPopup(SceneObject& root);

} // namespace brindle
