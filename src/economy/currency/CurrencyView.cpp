/*
 * Shows one wallet's balance and animates rewards as icons flying to the label. Setup subscribes
 * to amount changes and writes the current balance; OnAnyAmount then either rewrites the label or
 * hands over to PlayReward, which builds one tween sequence per reward from pooled icons. The
 * flights share the label, so each remembers the value of _change at its start and writes only
 * while that is still the current one. Cleanup kills whatever is still flying.
 */
#include "economy/currency/CurrencyView.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/config/IAudioConfig.h"
#include "model/config/ICurrencyConfig.h"
#include "model/paths/Bezier.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

constexpr int DefaultIcons = 20;
constexpr float IconSize = 72.0f;

// Null means that there is no configuration or no icon for this currency; Setup then leaves the
// picture as it is.
const AssetRef<Sprite>* IconOf(GameContext& game, CurrencyType type)
{
    if (!game.hasCurrencyConfig())
        return nullptr;
    const ICurrencyConfig& config = *game.currencyConfig().Value;
    if (type == CurrencyType::Gems)
        return &config.PremiumCoin();
    if (type == CurrencyType::Cash)
        return GameModeContextExtensions::IsGameMode(game, GameMode::Event) ? &config.EventCoin()
                                                                            : &config.RegularCoin();
    return nullptr;
}

} // namespace

void CurrencyView::Setup()
{
    Contexts& contexts = LinkedContexts();
    Binding().GameListeners(contexts).AddAnyAmountListener(Weak<IAnyAmountListener>(this));
    // This throws without a wallet of the currency, so the wallet must exist before the view is
    // set up.
    _lastCoinValue = CoinExtension::GetCurrencyAmount(contexts.game, Currency);
    Write(_lastCoinValue);
    if (const AssetRef<Sprite>* icon = IconOf(contexts.game, Currency); icon && Icon && !icon->Path.empty())
        if (GameAssets* assets = Engine().Find<GameAssets>())
            Icon->SetSprite(assets->Sprite(*icon));
}

void CurrencyView::Write(double value)
{
    if (CoinLabel)
        CoinLabel->SetText(CoinExtension::FormatValue(value, false, Currency));
}

void CurrencyView::OnAnyAmount(GameEntity& entity, double value)
{
    // The listener hears the amounts of all wallets, so those of other currencies are dropped
    // here.
    if (!entity.hasCurrency() || entity.currency().Value != Currency)
        return;
    // The new balance is stored before anything is animated, so a reward that arrives during a
    // flight counts from the previous true balance and not from the number the label happens to
    // show.
    const double last = _lastCoinValue;
    _lastCoinValue = value;
    // Every change ends what an earlier flight still had to write: the label never goes back to an older amount.
    ++_change;
    if (value < last || !entity.isReward() || !Object().ActiveInHierarchy())
    {
        Write(value);
        return;
    }
    PlayReward(entity, last, value);
}

// Reuses a landed icon or makes a new one. The pool holds weak references, so entries whose object
// is gone are skipped. Icons come out at scale zero, which keeps those that start later in the
// flight unseen until their own tween begins.
SceneObject& CurrencyView::PullIcon()
{
    while (!_freeIcons.empty())
    {
        SceneObject* icon = _freeIcons.back().Get();
        _freeIcons.pop_back();
        if (icon)
        {
            icon->SetActive(true);
            icon->SetLocalScale(Vector3(0.0f));
            return *icon;
        }
    }
    SceneObject& icon = Object().CreateChild("RewardParticle");
    icon.Add<RectTransform>().SetSizeDelta({IconSize, IconSize});
    auto& image = icon.Add<UiImage>();
    // Flying icons must not catch clicks meant for the buttons beneath them.
    image.SetRaycastTarget(false);
    if (Icon)
        image.SetSprite(Icon->Sprite());
    icon.SetLocalScale(Vector3(0.0f));
    return icon;
}

// Icons start over 0.7 seconds and land one by one, each landing moving the label a step from the
// old balance to the new one. A single icon starts at once and makes the whole step.
void CurrencyView::PlayReward(GameEntity& wallet, double from, double to)
{
    brindle::Engine& engine = Engine();
    const Vector2 screen(engine.Screen().Size);
    Vector2 a = screen * 0.5f;
    if (wallet.hasScreenPosition())
    {
        a = wallet.screenPosition().Value;
        // Position and count are used up by this flight; otherwise a later reward that brings none
        // would inherit them instead of starting at the screen centre with the default number of
        // icons.
        wallet.RemoveScreenPosition();
    }
    int n = DefaultIcons;
    if (wallet.hasCount())
    {
        n = std::max(1, wallet.count().Value);
        wallet.RemoveCount();
    }
    const Vector3 target = CoinLabel ? CoinLabel->Object().Position() : Object().Position();
    const Vector2 b(target.x, target.y);

    Sequence flight = engine.Tweens().Sequence();
    flight.SetOwner(Object());
    Contexts& contexts = LinkedContexts();
    if (contexts.game.hasAudioConfig())
        if (GameAssets* assets = engine.Find<GameAssets>())
            AudioHelper::PlayClip(contexts, assets->Clip(engine, contexts.game.audioConfig().Value->CoinFlySfx()));

    // Travel time grows with distance: a target half a screen width away gives 0.15 seconds.
    const float c = glm::length(b - a) / screen.x * 0.3f;
    const bool single = n == 1;
    const float spread = single ? 0.0f : 0.7f;
    const float k = single ? 0.5f : 0.3f;
    const int change = _change;
    for (int i = 0; i < n; ++i)
    {
        // Runs from 0 for the first icon to 1 for the last and sets start, duration and label
        // share. A single icon takes 1 directly, as n - 1 would be zero.
        const float t = single ? 1.0f : float(i) / float(n - 1);
        const Vector2 p0 = a;
        Vector2 p1 = a;
        if (!single)
        {
            const float angle = engine.Random().Range(0.0f, 6.2831853f);
            const float radius = std::sqrt(engine.Random().Value());
            // The first control point lies in a random direction, up to one screen width from the
            // start, with short distances likelier, so the icons burst apart before they gather at
            // the target.
            p1 = a + Vector2(std::cos(angle), std::sin(angle)) * radius * (engine.Random().Value() * screen.x);
        }
        const Vector2 p2 = b + (a - b) * 0.35f;
        const Vector2 p3 = b;
        const float duration = c + spread + k * std::min(t * t, 1.0f);
        SceneObject& icon = PullIcon();
        Weak<SceneObject> held(&icon);
        Tween move = engine.Tweens().Float(0.0f, 1.0f, duration, [held, p0, p1, p2, p3](float s) {
            if (SceneObject* object = held.Get())
            {
                const Vector2 at = Bezier::GetPoint(p0, p1, p2, p3, s);
                object->SetPosition(Vector3(at, 0.0f));
                // The icon reaches nearly full size in the first tenth of the way, then shrinks to
                // 0.6 at the target.
                object->SetLocalScale(Vector3(std::clamp(10.0f * s, 0.0f, 1.0f) * (1.0f - 0.4f * s)));
            }
        });
        move.OnComplete([this, held] {
            if (SceneObject* object = held.Get())
            {
                object->SetActive(false);
                _freeIcons.push_back(held);
            }
        });
        flight.Insert(spread * t, move);
        // With 20 icons and a change from 100 to 290, the first landing writes 100, the second 110
        // and the last 290.
        flight.InsertCallback(spread * t + duration, [this, change, from, to, t] {
            if (change == _change)
                Write(from * (1.0 - t) + to * t);
        });
    }
    if (CoinLabel)
    {
        SceneObject& label = CoinLabel->Object();
        // The label swells when the first of several icons lands, at 0.7 + c, and shrinks back
        // when the last one does: 0.7 start + (c + 0.7 + 0.3) duration = 1.7 + c. A lone icon
        // lands at 0.5 + c. Changing spread or k means changing these times too.
        flight.Insert(spread + c, engine.Tweens().Scale(label, 1.1f, 0.1f));
        flight.Insert((single ? 0.5f : 1.7f) + c, engine.Tweens().Scale(label, 1.0f, 0.1f));
    }
    // The last write: the balance as it is now, unless a later change has written it already.
    flight.OnComplete([this, change] {
        if (change == _change)
            Write(_lastCoinValue);
    });
    // Finished sequences are dropped here, so the list does not grow with every reward.
    std::erase_if(_flights, [](const Sequence& s) { return !s.IsActive(); });
    _flights.push_back(flight);
}

void CurrencyView::Cleanup()
{
    // The flights' callbacks hold a plain pointer to this view, so they have to end before the
    // binding does.
    for (Sequence& flight : _flights)
        flight.Kill();
    _flights.clear();
    ++_change;
    GameEntityView::Cleanup();
}

} // namespace brindle
