#pragma once

#include <string_view>

namespace brindle
{

class Contexts;
class UiEntity;

namespace UiContextExtensions
{
// The template name of the idle cash popup's unique view.
inline constexpr const char* IdleCashPopup = "IdleCashPopup";

// The Ui entity of the unique view of this template, made with its view when there is none. The view goes on the main
// canvas's safe area, or, before there is one, on a screen of the popups' own above the game; it is made only where
// the engine has the template.
UiEntity& GetOrCreateUniqueView(Contexts& contexts, std::string_view templateName);

// Opens the idle cash popup of the live restaurant, unless it is open already. The entity goes with the restaurant.
UiEntity& OpenIdleCashPanel(Contexts& contexts);
} // namespace UiContextExtensions

} // namespace brindle
