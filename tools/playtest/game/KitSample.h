#pragma once

#include <string_view>

namespace brindle
{
class SceneObject;
}

namespace brindle::playtest
{

// A popup with one of each part of the interface kit, for looking at the kit with `show KitSample`.
inline constexpr std::string_view KitSampleTemplate = "KitSample";
void BuildKitSample(SceneObject& root);

} // namespace brindle::playtest
