#pragma once

#include "model/layout/RestaurantLayoutConfig.h"

#include <string>
#include <string_view>

namespace brindle
{

// The baked form of a floor plan: one JSON object whose keys are the layout's field names. Tiles, points and
// directions are arrays of their coordinates; worker and transport configurations are named.
namespace LayoutFile
{

struct Loaders
{
    LazyRef<WorkerConfig>::Loader Workers;
    LazyRef<TransportConfig>::Loader Transports;
};

std::string Write(const RestaurantLayoutConfig& layout);

// Throws std::runtime_error naming the file and the key for anything it cannot read, unknown keys included.
RestaurantLayoutConfig Read(std::string_view text, std::string_view fileName, const Loaders& loaders = {});

} // namespace LayoutFile

} // namespace brindle
