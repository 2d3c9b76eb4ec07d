#pragma once

namespace brindle
{

class Contexts;
class UiEntity;

// The popup queue: popups open one at a time, the next as soon as no queued popup is open any more.
namespace PopupExtensions
{
// Queues the panel, at the front when first is set. An open panel, or one queued already, is left as it is. The queue
// belongs to the restaurant: leaving it drops every popup still waiting.
void OpenPopup(Contexts& contexts, UiEntity& e, bool first = false);
} // namespace PopupExtensions

namespace UiContextExtensions
{
// The idle-cash popup, queued in front of every other and gone when the restaurant is left.
UiEntity& OpenIdleCashPanel(Contexts& contexts);
} // namespace UiContextExtensions

} // namespace brindle
