/*
 * Runs the change between the normal restaurants and the event restaurant behind a full-screen
 * cover, as one tween sequence. Setup picks up the pending change from the restaurant entity and
 * starts the sequence: fade in, leave, play the animation for the overlay's kind, switch mode and
 * enter, wait briefly, fade out, finish. The leaving and entering steps are callbacks placed where
 * the cover is opaque, so their order in the sequence matters. Finish and OnDestroyed share a flag
 * so that the switch is ended once.
 */
#include "liveops/eventviews/EventOverlayView.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/GameAssets.h"
#include "model/config/EventConfig.h"
#include "model/time/DateTimeProvider.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brindle
{
namespace
{

constexpr float FadeIn = 0.3f;
constexpr float Linger = 0.2f;
constexpr float FadeOut = 0.5f;

int LocalYear()
{
    const std::int64_t days = DateTimeProvider::Now().Ticks / DateTime::TicksPerDay;
    // DateTime counts days from 1 January of year 1 and chrono from 1 January 1970; 719'162 is the
    // number of days between the two.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - 719'162}}};
    return int(date.year());
}

// The rocket's way across the screen in reference units, a cubic curve from the lower left to the upper right.
Vector2 RocketPath(float t)
{
    const Vector2 a{-420, -700}, b{-500, 300}, c{500, -300}, d{420, 700};
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

} // namespace

float EventOverlayView::SwitchAt(Kind kind)
{
    switch (kind)
    {
    case Kind::Mine: return FadeIn + 1.5f + 1.0f;
    case Kind::Moon: return FadeIn + 3.5f;
    case Kind::Past: return FadeIn + 0.3f + 0.1f + 0.1f + 0.7f + 2.5f + 0.3f;
    }
    return FadeIn;
}

void EventOverlayView::Setup(Contexts& contexts, UiEntity& entity)
{
    _contexts = &contexts;
    _entity = ecs::Retained<UiEntity>(entity);
    _currentYear = LocalYear();
    // Stays hidden unless a change is pending. The contexts and the year are set above because
    // OnChangeGameMode reads both.
    Object().SetActive(false);
    GameEntity* restaurant = contexts.game.restaurantIdEntity();
    if (restaurant && restaurant->hasChangeGameMode())
        OnChangeGameMode(restaurant->changeGameMode().RestaurantId, restaurant->changeGameMode().GameMode);
}

void EventOverlayView::OnChangeGameMode(int restaurantId, GameMode gameMode)
{
    const bool entering = gameMode == GameMode::Event;
    auto& tweens = Engine().Tweens();
    Object().SetAsLastSibling();
    Object().SetActive(true);
    _contexts->game.isRestaurantBuy(false);
    Overlay->SetAlpha(0);

    if (MineImage)
    {
        MineImage->SetLocalScale({1, 1, 1});
        MineImage->SetActive(entering);
        EnterMineText->SetActive(entering);
        LeaveMineText->SetActive(!entering);
        FadeBlack->SetAlpha(0);
    }
    if (TimeText)
        TimeText->SetText(std::to_string(entering ? _currentYear : TargetYear));
    if (Rocket)
        PlaceRocket(0, entering);

    _sequence.Kill();
    _sequence = tweens.Sequence();
    _sequence.Append(tweens.Fade(*Overlay, 1.0f, FadeIn).SetOwner(*this));
    // Runs once the cover is fully opaque, so the old restaurant is not seen going away.
    _sequence.AppendCallback([this] { _contexts->game.isExitRestaurant(true); });
    AppendAnimation(_sequence, entering);
    _sequence.AppendCallback([this, restaurantId, gameMode] {
        if (MineImage)
        {
            MineImage->SetActive(false);
            EnterMineText->SetActive(false);
            LeaveMineText->SetActive(false);
        }
        GameContext& game = _contexts->game;
        // The mode is replaced before the restaurant is entered, so the entry request is made with
        // the new mode already in place.
        game.ReplaceGameMode(gameMode);
        game.ReplaceEnterRestaurant(restaurantId);
    });
    _sequence.AppendInterval(Linger);
    _sequence.Append(tweens
                         .To([] { return 1.0f; },
                             [this](float alpha) {
                                 Overlay->SetAlpha(alpha);
                                 // Repeated on every step of the fade, so siblings added above the
                                 // overlay in the meantime do not cover it.
                                 Object().SetAsLastSibling();
                             },
                             0.0f, FadeOut)
                         .SetOwner(*this));
    _sequence.AppendCallback([this] { Finish(); });
    _sequence.SetOwner(*this);

    const EventAssets& next = EventBadgeExtensions::GetCurrentEventAssets(_contexts->game);
    if (NextLabel)
        NextLabel->SetText(next.Name);
    if (NextIcon)
        NextIcon->SetSprite(next.Icon.Path.empty() ? nullptr : GameAssets::Of(Engine()).Sprite(next.Icon));
}

void EventOverlayView::AppendAnimation(Sequence& sequence, bool entering)
{
    auto& tweens = Engine().Tweens();
    const auto step = [&](float from, float to, float seconds, Ease ease, auto&& show) {
        // The tween reads and writes this value after the function has returned, so both lambdas
        // share its ownership.
        auto value = std::make_shared<float>(from);
        sequence.Append(tweens
                            .To([value] { return *value; },
                                [value, show](float t) {
                                    *value = t;
                                    show(t);
                                },
                                to, seconds)
                            .SetEase(ease)
                            .SetOwner(*this));
    };
    switch (Type)
    {
    case Kind::Mine:
        sequence.AppendInterval(1.5f);
        step(0, 1, 1.0f, Ease::Linear, [this, entering](float t) {
            // The entrance grows from 1 to 2.5 times its size, and only on the way in; on the way
            // out it is inactive.
            if (entering)
                MineImage->SetLocalScale(Vector3(1.0f + 1.5f * std::clamp(t, 0.0f, 1.0f)));
            if (t > 0.4f)
                FadeBlack->SetAlpha(t);
        });
        break;
    case Kind::Moon: step(0, 1, 3.5f, Ease::Linear, [this, entering](float t) { PlaceRocket(t, entering); }); break;
    case Kind::Past:
    {
        const auto show = [this, entering](float t) { ShowYear(t, entering); };
        sequence.AppendInterval(0.3f);
        step(0, 0.3f, 0.1f, Ease::InOutExpo, show);
        sequence.AppendInterval(0.1f);
        // The count jumps from 0.3 to 0.4, races to 0.99 and then crawls. From 2026 to 1850 it
        // shows 1974, 1956 and 1852 at those points, so the last 2.5 seconds cover only the final
        // two years.
        step(0.4f, 0.99f, 0.7f, Ease::InExpo, show);
        step(0.99f, 1, 2.5f, Ease::OutCubic, show);
        sequence.AppendInterval(0.3f);
        break;
    }
    }
}

void EventOverlayView::PlaceRocket(float position, bool entering)
{
    const float t = entering ? position : 1 - position;
    Rocket->SetAnchoredPosition(RocketPath(t));
    // The heading comes from two points close to t, clamped to the ends of the curve so that a
    // direction exists there too. The quarter turn makes a rotation of zero mean straight up;
    // leaving flies the curve backwards and needs another half turn.
    const Vector2 ahead = RocketPath(std::min(t + 0.01f, 1.0f)) - RocketPath(std::max(t - 0.01f, 0.0f));
    const float angle = std::atan2(ahead.y, ahead.x) - 1.5707963f;
    Rocket->Object().SetLocalRotation(Quaternion(Vector3(0, 0, entering ? angle : angle + 3.1415927f)));
    const float scale = 0.8f + 0.4f * std::sin(3.1415927f * t);
    Rocket->Object().SetLocalScale(Vector3(scale));
}

void EventOverlayView::ShowYear(float t, bool entering)
{
    const float p = std::clamp(entering ? t : 1 - t, 0.0f, 1.0f);
    TimeText->SetText(std::to_string(int(std::trunc(p * float(TargetYear - _currentYear))) + _currentYear));
}

void EventOverlayView::Finish()
{
    if (_finished)
        return;
    // Set before Destroy, so OnDestroyed does not end the switch a second time.
    _finished = true;
    Object().SetActive(false);
    if (UiEntity* entity = _entity.Get(); entity && entity->IsEnabled())
        entity->isDestroyed(true);
    if (_contexts)
        GameModeSwitch::End(_contexts->game);
    Object().Destroy();
}

void EventOverlayView::OnDestroyed()
{
    // An overlay that goes before its end takes the switch's mark with it, or no switch could be asked for again.
    // One that outlives the run (its canvas goes after the root object) finds its entity's contexts gone, and with
    // them the mark.
    if (!_finished && _contexts && _entity.Get())
        GameModeSwitch::End(_contexts->game);
}

} // namespace brindle
