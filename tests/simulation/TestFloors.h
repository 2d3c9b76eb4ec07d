#pragma once

#include "engine/io/FileStore.h"

#include <memory>
#include <string>

namespace brindle::testing
{

// The shipped assets with Brindle Corner's way in and out on foot replaced by the floor plan keys given.
std::unique_ptr<MemoryFileStore> CornerWith(const std::string& keys);

// Brindle Corner with a drive-through lane along its front in place of its door.
std::unique_ptr<MemoryFileStore> DriveThroughCorner();

// Brindle Corner with two docks of a kind of transport, served by the configuration given as transports/CONFIG. A
// transport on foot walks in along the street to a dock on the floor beside the door; otherwise the docks stand in
// front, in place of the door.
std::unique_ptr<MemoryFileStore> DockedCorner(const std::string& type, const std::string& config,
                                              const std::string& json, bool onFoot = false);

// The Grand Hall played as the first restaurant: two kitchen wings joined by a rail, counters between the kitchen
// and the hall, and waiters who carry the dishes on.
std::unique_ptr<MemoryFileStore> GrandHall();

} // namespace brindle::testing
