#pragma once

#include "model/AssetRef.h"

#include <vector>

namespace brindle
{

class Model; // a model, meshed from its text file

// The looks of the cars that bring customers.
class ICarConfig
{
public:
    virtual ~ICarConfig() = default;

    virtual const std::vector<AssetRef<Model>>& CarMeshes() const = 0;
};

} // namespace brindle
