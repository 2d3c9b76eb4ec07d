#pragma once

#include "model/UniqueIndices.h"

#include <string>

namespace brindle
{

class Contexts;
class SceneObject;
class UiEntity;

// The interface's panels that exist once, and the safe area they are made in.
namespace UiContextExtensions
{
// A new Ui entity with the safe area's view under the parent.
UiEntity& CreateSafeArea(Contexts& contexts, SceneObject& parent);
// The unique view of the template, made under the safe area when there is none yet.
UiEntity& GetOrCreateUniqueView(Contexts& contexts, const std::string& templateId);
// Opens the overview of the event badges.
UiEntity& OpenBadgeOverview(Contexts& contexts);
} // namespace UiContextExtensions

} // namespace brindle
