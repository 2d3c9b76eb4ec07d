#pragma once

#include "ecs/Retained.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "generated/GameListeners.h"

#include <string>

namespace brindle
{

class Text;

// A countdown text bound by hand to a timer entity: shows "{0}" of Text filled with the time left, in TimeColor
// inside TextColor, while the entity has RemainingSeconds, and hides its whole object otherwise.
class RemainingSecondsViewOld final : public Behaviour, public IRemainingSecondsListener
{
public:
    Weak<brindle::Text> TimerText;
    // A ground behind the text, such as a pill, hidden with it while there are no seconds.
    Weak<SceneObject> Background;
    int Digits = 2;
    std::string Text = "{0}";
    Color TextColor = Color::Hex(0x33304A);
    Color TimeColor = Color::Hex(0x33304A);

    void Init(GameEntity& timerEntity);
    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;

protected:
    void OnDestroyed() override;

private:
    void Refresh();

    ecs::Retained<GameEntity> _timerEntity;
};

// The text of a countdown: format's "{0}" replaced by the time left in timeColor, the whole in textColor.
std::string RemainingSecondsText(std::int64_t seconds, int digits, const std::string& format, const Color& textColor,
                                 const Color& timeColor);

} // namespace brindle
