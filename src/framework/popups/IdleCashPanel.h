#pragma once

namespace brindle
{

class UiContext;
class UiEntity;

namespace UiContextExtensions
{
// The template name of the idle cash popup's unique view.
inline constexpr const char* IdleCashPopup = "IdleCashPopup";

// Opens the idle cash popup of the live restaurant, unless it is open already. Its entity goes with the restaurant.
UiEntity& OpenIdleCashPanel(UiContext& context);
} // namespace UiContextExtensions

} // namespace brindle
