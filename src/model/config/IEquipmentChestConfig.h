#pragma once

namespace brindle
{

struct EquipmentChestConfigData;

// The equipment chests and their contents.
class IEquipmentChestConfig
{
public:
    virtual ~IEquipmentChestConfig() = default;

    virtual const EquipmentChestConfigData& Data() const = 0;
};

} // namespace brindle
