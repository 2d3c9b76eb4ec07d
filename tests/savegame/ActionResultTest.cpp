/*
 * Pins down what a result does when its value is read: a success hands the value back, a failure
 * throws a std::logic_error that carries the cause nested inside. ReadFailure turns that pair of
 * exceptions into two strings the test can compare.
 */
#include "savegame/ActionResult.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// What a failure's Data() throws, and what it carries inside.
std::pair<std::string, std::string> ReadFailure(const ActionResult<int>& result)
{
    try
    {
        (void)result.Data();
    }
    catch (const std::logic_error& outer)
    {
        try
        {
            // Does nothing when no exception is nested, in which case control falls through to the
            // return with an empty second string.
            std::rethrow_if_nested(outer);
        }
        catch (const std::exception& inner)
        {
            return {outer.what(), inner.what()};
        }
        return {outer.what(), ""};
    }
    // Reached only when Data() did not throw, so two empty strings mean the read succeeded.
    return {};
}

TEST(ActionResult, ReadingAFailedResultThrowsWithTheFailureInside)
{
    const ActionResult<int> success = 4;
    EXPECT_TRUE(success.Success);
    EXPECT_EQ(success.Data(), 4);
    EXPECT_FALSE(success.ErrorMessage);

    const ActionResult<int> failed =
        ErrorMessage("Couldn't get version", std::make_exception_ptr(std::runtime_error("not a number")));
    EXPECT_EQ(ReadFailure(failed),
              (std::pair<std::string, std::string>{"Can't access Result when unsuccessful", "not a number"}));
    // Without an exception of its own, the message stands inside.
    const ActionResult<int> refused = ErrorMessage("Version too high");
    EXPECT_EQ(ReadFailure(refused).second, "Version too high");
}

} // namespace
} // namespace brindle
