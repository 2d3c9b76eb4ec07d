/*
 * Checks the console's counters, its sinks and its bounded store of recent lines.
 */
#include "engine/core/Console.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Console, CountsErrorsAndExceptionsAndKeepsRecentLines)
{
    Console console;
    console.SetEcho(false);
    std::vector<std::string> heard;
    const int sink = console.AddSink([&](LogLevel, std::string_view text) { heard.emplace_back(text); });
    console.Log("opened");
    console.LogError("no oven");
    console.LogException("Kitchen", std::runtime_error("burnt"));
    console.RemoveSink(sink);
    console.LogWarning("later");

    // An exception counts as an error too: one LogError and one LogException make 2.
    EXPECT_EQ(console.ErrorCount(), 2);
    EXPECT_EQ(console.ExceptionCount(), 1);
    // The sink was removed before "later", so it is missing here, though the console itself keeps
    // it.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "no oven", "Exception in Kitchen: burnt"}));
    EXPECT_TRUE(console.Contains("later"));
    for (int i = 0; i < 300; ++i)
        console.Log("line");
    EXPECT_EQ(console.Recent().size(), Console::KeptLines);
    EXPECT_FALSE(console.Contains("opened"));
}

} // namespace
} // namespace brindle
