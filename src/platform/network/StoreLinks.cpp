/*
 * A store link returns false, without reaching the inner opener, when no page is configured.
 */
#include "platform/network/StoreLinks.h"

namespace brindle
{

bool StoreLinks::Open(std::string_view url)
{
    if (url.starts_with("market://"))
        return !_storePage.empty() && _inner.Open(_storePage);
    return _inner.Open(url);
}

} // namespace brindle
