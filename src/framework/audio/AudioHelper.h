#pragma once

#include <memory>

namespace brindle
{

class AudioClip;
class AudioEntity;
class Contexts;

// Sound requests for code that has no system of its own to make them: each is an Audio entity that plays once and
// removes itself.
namespace AudioHelper
{
AudioEntity& PlayClip(Contexts& contexts, const std::shared_ptr<AudioClip>& clip);
// The configuration's press and click sounds, which every button plays. Nothing when no configuration is loaded.
void ButtonDown(Contexts& contexts);
void ButtonUp(Contexts& contexts);
} // namespace AudioHelper

} // namespace brindle
