#pragma once

namespace brindle
{

class Contexts;
class UiEntity;

namespace UiContextExtensions
{
// The template name of the idle cash popup's unique view.
inline constexpr const char* IdleCashPopup = "IdleCashPopup";

// Opens the idle cash popup of the live restaurant, unless it is open already; its view is made with the entity
// where the engine has its template. The entity goes with the restaurant.
UiEntity& OpenIdleCashPanel(Contexts& contexts);
} // namespace UiContextExtensions

} // namespace brindle
