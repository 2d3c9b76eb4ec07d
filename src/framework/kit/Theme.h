#pragma once

#include "engine/math/Color.h"

namespace brindle::kit
{

// The game's colours, by the role they play.
namespace Palette
{
inline constexpr Color Ink = Color::Hex(0x33304A);
inline constexpr Color Panel = Color::Hex(0xFFF8EC);
inline constexpr Color Inset = Color::Hex(0xF0E4CF);
inline constexpr Color Header = Color::Hex(0xF2784B);
inline constexpr Color Disabled = Color::Hex(0xB9B4C2);
inline constexpr Color Go = Color::Hex(0x3DBE6B);
inline constexpr Color Cash = Color::Hex(0xFFC53D);
inline constexpr Color Gems = Color::Hex(0xA066F2);
inline constexpr Color Info = Color::Hex(0x3FA7F0);
// A rewarded button that a ticket pays for: apart from the ads' blue and from go.
inline constexpr Color Ticket = Color::Hex(0x1FA9B6);
inline constexpr Color Warning = Color::Hex(0xEF4B5B);
inline constexpr Color White = Color::Hex(0xFFFFFF);
// What lies behind a popup shows through this.
inline constexpr Color Dim = Color::Hex(0x1E1B2E, 0.62f);
} // namespace Palette

// Sizes in reference units (1080 × 1920): spacing in steps of 12.
namespace Size
{
inline constexpr float Step = 12.0f;
inline constexpr float PanelCorner = 48.0f;
inline constexpr float ButtonCorner = 28.0f;
inline constexpr float ButtonHeight = 132.0f;
// The darker lower lip of a button, which the face sinks into when pressed.
inline constexpr float ButtonLip = 12.0f;
inline constexpr float Text = 40.0f;
inline constexpr float SmallestText = 34.0f;
inline constexpr float ButtonText = 48.0f;
inline constexpr float Title = 60.0f;
// A heading inside a panel, and the height it takes.
inline constexpr float Heading = 48.0f;
inline constexpr float TitleHeight = 72.0f;
inline constexpr float PopupWidth = 912.0f;
inline constexpr float HeaderHeight = 156.0f;
// Two buttons side by side fit a popup.
inline constexpr float ButtonWidth = 372.0f;
inline constexpr float CloseButton = 112.0f;
inline constexpr float SwitchWidth = 168.0f;
inline constexpr float SwitchHeight = 84.0f;
inline constexpr float BarHeight = 48.0f;
inline constexpr float Badge = 60.0f;
inline constexpr float CounterHeight = 96.0f;
} // namespace Size

} // namespace brindle::kit
