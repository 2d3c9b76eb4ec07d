/*
 * Plays haptic requests from the Audio context and ties the haptics mute flag to the shared
 * mute-saving base. The feature adds both systems; they meet only in the context's mute flag,
 * which the playing system reads in its filter before it hands a pattern to the device.
 */
#include "framework/haptics/HapticFeedbackFeature.h"

#include "engine/io/Haptics.h"
#include "framework/audio/MuteSaveSystem.h"

#include <stdexcept>
#include <string>

namespace brindle
{
namespace
{

class HapticsMuteSaveSystem final : public MuteSaveSystem
{
public:
    explicit HapticsMuteSaveSystem(Contexts& contexts)
        : MuteSaveSystem(contexts, AudioMatcher::MuteHaptics(), "HapticsMute", &AudioContext::isMuteHaptics,
                         &AudioContext::isMuteHaptics)
    {}
};

HapticPattern PatternOf(HapticFeedback feedback)
{
    // The value is checked before the cast, because a cast would accept any number. Both ends of
    // the range, Selection and None, are allowed.
    const int value = int(feedback);
    if (value < int(HapticFeedback::Selection) || value > int(HapticFeedback::None))
        throw std::out_of_range("hapticFeedbackValue: " + std::to_string(value) + " is no haptic feedback");
    // The two lists name the same ten patterns in the same order.
    return HapticPattern(value);
}

// Plays each request that comes while haptics are not muted, in the order they were made.
class HapticFeedbackSystem final : public ecs::ReactiveSystem<AudioEntity>
{
public:
    explicit HapticFeedbackSystem(Contexts& contexts)
        : ReactiveSystem(contexts.audio, AudioMatcher::HapticFeedback().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const AudioEntity& e) const override
    {
        // Execute reads the component, so a request without it must be stopped here.
        return e.hasHapticFeedback() && !_contexts.audio.isMuteHaptics();
    }

    void Execute(AudioEntity& request) override
    {
        // The pattern is worked out before the device is looked up, so a bad value throws even
        // where there is no haptics service. Without that service a valid request passes silently.
        const HapticPattern pattern = PatternOf(request.hapticFeedback().Value);
        if (IHaptics* haptics = EngineOf(_contexts).Find<IHaptics>())
            haptics->Play(pattern);
    }

    Contexts& _contexts;
};

} // namespace

HapticFeedbackFeature::HapticFeedbackFeature(Contexts& contexts) : Feature("HapticFeedbackFeature")
{
    Add<HapticsMuteSaveSystem>(contexts);
    Add<HapticFeedbackSystem>(contexts);
}

} // namespace brindle
