#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityView.h"
#include "generated/UiListeners.h"

#include <string_view>

namespace brindle
{

class SceneObject;
class SimpleButton;

// The rate-us prompt: hidden until asked for, then above everything beside it until the player answers. Rating opens
// the store page and is recorded; "Not now" only closes it.
class RateUsView final : public UiEntityView, public IAnyOpenRateUsListener
{
public:
    static constexpr std::string_view TemplateName = "RateUsView";

    Weak<SimpleButton> Rate;
    Weak<SimpleButton> No;

    void OnAnyOpenRateUs(UiEntity& entity) override;
    void RateUs();
    void Close();

protected:
    void Setup() override;
};

void BuildRateUsView(SceneObject& root);

} // namespace brindle
