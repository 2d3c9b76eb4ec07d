/*
 * Builds the coloured countdown text that both countdown views show, and runs the view that is
 * bound through Init. Init retains the timer entity and subscribes to it, each change of seconds
 * leads to Refresh, which reads the entity again, and OnDestroyed unsubscribes and lets the entity
 * go.
 */
#include "framework/timers/RemainingSecondsViewOld.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeExtensions.h"
#include "framework/ui/StringExtensions.h"
#include "generated/GameEntity.h"

namespace brindle
{

std::string RemainingSecondsText(std::int64_t seconds, int digits, const std::string& format, const Color& textColor,
                                 const Color& timeColor)
{
    const std::string time = StringExtensions::Colorize(
        TimeExtensions::Format(TimeSpan{seconds * TimeSpan::TicksPerSecond}, digits), timeColor);
    // The outer colour goes on before the time is inserted, so that the time keeps its own colour
    // inside it.
    std::string text = StringExtensions::Colorize(format, textColor);
    // The search goes on behind the inserted time, so each placeholder is filled once: with 90
    // seconds and 2 digits, "{0} / {0}" shows 1m 30s twice.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + time.size()))
        text.replace(at, 3, time);
    return text;
}

void RemainingSecondsViewOld::Init(GameEntity& timerEntity)
{
    _timerEntity = ecs::Retained<GameEntity>(timerEntity);
    timerEntity.AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
    Refresh();
}

void RemainingSecondsViewOld::OnRemainingSeconds(GameEntity&, std::int64_t)
{
    Refresh();
}

void RemainingSecondsViewOld::Refresh()
{
    GameEntity* entity = _timerEntity.Get();
    if (!entity)
        return;
    // A countdown at 0 has no time left to show, though its seconds go only in the next frame.
    const bool has = entity->hasRemainingSeconds() && entity->remainingSeconds().Value > 0;
    Object().SetActive(has);
    if (SceneObject* background = Background.Get())
        background->SetActive(has);
    if (has && TimerText)
        TimerText->SetText(RemainingSecondsText(entity->remainingSeconds().Value, Digits, Text, TextColor, TimeColor));
}

void RemainingSecondsViewOld::OnDestroyed()
{
    GameEntity* entity = _timerEntity.Get();
    // The retained reference can outlast the entity's life in its context, so the listener is
    // taken off only while the entity is enabled.
    if (entity && entity->IsEnabled() && entity->hasRemainingSecondsListener())
        entity->RemoveRemainingSecondsListener(*this);
    _timerEntity.Reset();
}

} // namespace brindle
