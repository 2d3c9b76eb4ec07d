#pragma once

namespace brindle
{

// The equipment chests and their contents.
class IEquipmentChestConfig
{
public:
    virtual ~IEquipmentChestConfig() = default;
};

} // namespace brindle
