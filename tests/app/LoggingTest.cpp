/*
 * Checks the way of log lines from the static Logger to the console and the crash reporter. Errors
 * go to the console at once but wait in a queue of the app context until the analytics service is
 * up, and the next frame passes them on in order. From then on errors and plain lines reach the
 * reporter directly.
 */
#include "generated/Contexts.h"
#include "model/Logger.h"
#include "platform/analytics/CrashReporter.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Keeps plain lines and reports apart, so a test can tell which of the two ways a text took.
// Exceptions are stored as their description, which can be compared as text.
class FakeCrashReporter final : public ICrashReporter
{
public:
    void Log(std::string_view text) override { Lines.emplace_back(text); }
    void RecordNonFatal(std::exception_ptr exception) override { Reports.push_back(DescribeException(exception)); }
    std::vector<std::string> Lines;
    std::vector<std::string> Reports;
};

// Counts lines and not occurrences: a line that holds the text twice still adds one. Only the
// lines the console keeps as recent are looked at.
int CountLines(Console& console, std::string_view text)
{
    int count = 0;
    for (const auto& line : console.Recent())
        count += line.Text.find(text) != std::string::npos;
    return count;
}

TEST(Logging, ErrorsWaitForTheCrashReporterAndArriveInOrderWhilePlainLinesOnlyReachTheConsole)
{
    TestApp app;
    // Installed before the application starts, so the run finds this reporter. The cast is sound
    // because the object was created as this very type in the same expression.
    auto& reporter =
        static_cast<FakeCrashReporter&>(app.Engine().Install<ICrashReporter>(std::make_unique<FakeCrashReporter>()));
    app.StartApplication();
    Console& console = app.Engine().Console();

    Logger::LogError("Savegame could not be read");
    Logger::LogException(std::make_exception_ptr(std::runtime_error("The backup is damaged")));
    Logger::Log("Writing Savegame");
    Logger::Log("");
    Logger::LogError("");
    EXPECT_TRUE(console.Contains("Savegame could not be read")) << "the console has it at once";
    EXPECT_TRUE(console.Contains("Writing Savegame"));
    EXPECT_TRUE(reporter.Reports.empty());
    // Five calls leave two entries: the plain line is not queued, and neither are the two empty
    // texts.
    EXPECT_EQ(app.Contexts().app.errorLoggingQueue().Value.size(), 2u) << "empty texts are dropped";

    // Raising the flag alone sends nothing here; the frame after it empties the queue and writes
    // one console line for each entry.
    app.Contexts().app.isAnalyticsServiceInit(true);
    app.Frame();
    EXPECT_EQ(reporter.Reports, (std::vector<std::string>{"Savegame could not be read", "The backup is damaged"}));
    EXPECT_EQ(CountLines(console, "Dequeuing log text:\n"), 2);
    EXPECT_TRUE(reporter.Lines.empty()) << "a plain line from before is never sent";

    Logger::LogError("Migration failed");
    Logger::Log("Backup loaded successfully");
    EXPECT_EQ(reporter.Reports.back(), "Migration failed") << "sent at once now";
    EXPECT_EQ(reporter.Lines, std::vector<std::string>{"Backup loaded successfully"});
    EXPECT_TRUE(app.Contexts().app.errorLoggingQueue().Value.empty());
}

// The Logger is static, while the contexts it writes to belong to a run. Stopping the run takes it
// away, so a later call throws instead of reaching for them.
TEST(Logging, TheLoggerOfAnEndedRunIsTakenAway)
{
    TestApp app;
    app.StartApplication();
    EXPECT_NO_THROW(Logger::Log("in the run"));
    app.Stop();
    // Rather than write into the contexts that are gone.
    EXPECT_THROW(Logger::LogError("after the run"), std::logic_error);
}

} // namespace
} // namespace brindle
