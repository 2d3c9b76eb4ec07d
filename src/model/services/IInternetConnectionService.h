#pragma once

#include <functional>

namespace brindle
{

// The internet check, held by the Service context.
class IInternetConnectionService
{
public:
    virtual ~IInternetConnectionService() = default;
    virtual void CheckInternetConnection(std::function<void(bool)> onConnectionChanged) = 0;
};

} // namespace brindle
