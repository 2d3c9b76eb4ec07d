#pragma once

#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <vector>

namespace brindle
{

class SceneObject;
class Text;
class UiImage;

// A balance counter: the amount of one wallet, counting up as coins fly into it when a reward is granted, and simply
// rewritten for every other change. Whatever changes overlap, it ends on the wallet's true balance, and no flight
// outlives the view's binding.
class CurrencyView final : public GameEntityView, public IAnyAmountListener
{
public:
    Weak<UiImage> Icon;
    CurrencyType Currency = CurrencyType::Cash;
    Weak<Text> CoinLabel;

    void OnAnyAmount(GameEntity& entity, double value) override;
    void Cleanup() override;

    // The amount shown last, or being counted towards.
    double LastCoinValue() const { return _lastCoinValue; }

protected:
    void Setup() override;

private:
    void Write(double value);
    void PlayReward(GameEntity& wallet, double from, double to);
    SceneObject& PullIcon();

    double _lastCoinValue = 0.0;
    // Counts the changes, so that a flight's label writes stop once a later change has been shown.
    int _change = 0;
    std::vector<Sequence> _flights;
    std::vector<Weak<SceneObject>> _freeIcons;
};

} // namespace brindle
