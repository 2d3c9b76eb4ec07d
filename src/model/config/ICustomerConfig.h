#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace brindle
{

// The parts and colours that customers are dressed from. The part ids name the characters' own parts; each list is
// stepped through on its own count, so that successive customers differ.
struct CustomerConfigData
{
    std::vector<std::string> HeadIds;
    std::vector<std::string> HatIds;
    std::vector<Color> HairColors;
    std::vector<std::string> HairIds;
    std::vector<Color> SkinColors;
    std::vector<Color> ClothingColors;
    std::vector<std::string> BodyIds;
};

// The looks of customers.
class ICustomerConfig
{
public:
    virtual ~ICustomerConfig() = default;

    virtual const CustomerConfigData& Data() const = 0;
};

} // namespace brindle
