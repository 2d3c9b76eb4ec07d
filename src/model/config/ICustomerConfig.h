#pragma once

namespace brindle
{

// The looks of customers.
class ICustomerConfig
{
public:
    virtual ~ICustomerConfig() = default;
};

} // namespace brindle
