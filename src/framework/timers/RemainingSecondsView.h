#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <string>

namespace brindle
{

class Text;

// A countdown text on a Ui entity: shows the time left of the Game entity that its own entity's TimerRef names, as
// "{0}" of Text in TimeColor inside TextColor, and hides TimerText while that entity has no RemainingSeconds. The
// creator adds TimerRef before the view is made; a reference to nothing leaves the text alone.
class RemainingSecondsView final : public UiEntityView, public IRemainingSecondsListener
{
public:
    Weak<brindle::Text> TimerText;
    int Digits = 2;
    std::string Text = "{0}";
    Color TextColor = Color::Hex(0x33304A);
    Color TimeColor = Color::Hex(0x33304A);

    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    GameEntity* TimerEntity() const;
    void Refresh();
};

} // namespace brindle
