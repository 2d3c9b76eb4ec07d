/*
 * Parses argument lists against a small set of options and checks the outcome: whether to run, the
 * exit code and the message. The fixture's callbacks store the values in its fields, where the
 * tests read them back. A callback refuses a value by throwing, and the parser turns that into a
 * usage error.
 */
#include "engine/host/CommandLine.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct CommandLineTest : testing::Test
{
    CommandLine Line{"game", "Game", "1.2.3", "Plays the game."};
    std::string Data;
    int Seed = 1;
    bool Debug = false;

    CommandLineTest()
    {
        Line.AddOption("--data", "DIR", "Keeps files in DIR.", [&](std::string_view value) { Data = value; });
        Line.AddOption("--seed", "N", "Seeds the generator.", [&](std::string_view value) {
            size_t used = 0;
            // stoi stops at the first character that is no digit: "12x" gives 12 with used at 2 of
            // 3, which the check below refuses. For "many" stoi throws by itself.
            Seed = std::stoi(std::string(value), &used);
            if (used != value.size())
                throw std::invalid_argument("not a whole number");
        });
        Line.AddFlag("--debug", "Debug behaviour.", [&] { Debug = true; });
    }
};

TEST_F(CommandLineTest, TakesOptionsInBothFormsAndFlags)
{
    const auto outcome = Line.Parse({"--data", "some dir", "--seed=42", "--debug"});
    EXPECT_TRUE(outcome.Run);
    EXPECT_EQ(Data, "some dir");
    EXPECT_EQ(Seed, 42);
    EXPECT_TRUE(Debug);
    EXPECT_TRUE(Line.Parse({}).Run);
}

TEST_F(CommandLineTest, HelpAndVersionStopWithSuccess)
{
    // Parsing ends at --help, so the unknown option after it does not turn the result into an
    // error.
    const auto help = Line.Parse({"--seed", "3", "--help", "--nonsense"});
    EXPECT_FALSE(help.Run);
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* part :
         {"Plays the game.", "Usage: game", "--data DIR", "Keeps files in DIR.", "--debug", "--help"})
        EXPECT_NE(help.Message.find(part), std::string::npos) << part;

    const auto version = Line.Parse({"--version"});
    EXPECT_FALSE(version.Run);
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Message, "Game 1.2.3\n");
}

TEST_F(CommandLineTest, RefusesWhatItDoesNotKnowWithExitCodeTwo)
{
    // The last case checks the text only up to the colon, since what follows comes from the
    // standard library's own exception.
    const std::pair<std::vector<std::string_view>, const char*> cases[] = {
        {{"--nonsense"}, "there is no option --nonsense"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--data"}, "--data needs a value (DIR)"},
        {{"--debug=yes"}, "--debug takes no value"},
        {{"--seed", "12x"}, "--seed 12x: not a whole number"},
        {{"--seed", "many"}, "--seed many:"},
    };
    for (const auto& [arguments, message] : cases)
    {
        SCOPED_TRACE(message);
        const auto outcome = Line.Parse(arguments);
        EXPECT_FALSE(outcome.Run);
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_NE(outcome.Message.find(message), std::string::npos) << outcome.Message;
        EXPECT_NE(outcome.Message.find("See game --help."), std::string::npos);
    }
    // The fixture has already added --debug, and adding a name twice is a programming error, not a
    // usage error.
    EXPECT_THROW(Line.AddFlag("--debug", "", [] {}), std::logic_error);
}

} // namespace
} // namespace brindle
