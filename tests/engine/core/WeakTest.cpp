/*
 * Checks that weak handles notice the end of their target, also when held through an interface.
 */
#include "engine/core/Weak.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct IBell
{
    int Rings = 0;
};

// IBell is not Trackable itself, so a handle to it has to follow the Doorbell it was made from.
struct Doorbell : Trackable, IBell
{};

TEST(Weak, TurnsNullWithItsTargetAndThenThrowsOnUse)
{
    auto bell = std::make_unique<Doorbell>();
    const Weak<Doorbell> handle = *bell;
    const Weak<IBell> asInterface = handle;
    asInterface->Rings++;
    EXPECT_EQ(handle->Rings, 1);

    bell.reset();

    EXPECT_FALSE(handle);
    EXPECT_EQ(asInterface.Get(), nullptr);
    EXPECT_THROW(asInterface->Rings++, std::logic_error);
}

} // namespace
} // namespace brindle
