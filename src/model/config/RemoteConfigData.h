#pragma once

namespace brindle
{

// The values that remote configuration may change. This build declares none of its own: fetching and activating
// still run, so that a later build can add values without changing the start-up.
class RemoteConfigData
{};

} // namespace brindle
