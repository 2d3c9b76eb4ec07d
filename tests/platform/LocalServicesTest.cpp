/*
 * Exercises three small services on their own: delayed provider answers, a size-bounded event log
 * and store link rewriting. Each test builds its own objects and works in memory, so the tests
 * share no state and can run in any order.
 */
#include "engine/io/FileStore.h"
#include "engine/io/Links.h"
#include "platform/ProviderOutcomes.h"
#include "platform/analytics/EventLog.h"
#include "platform/network/StoreLinks.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct Owner : Trackable
{};

TEST(PendingAnswers, ComeWhenDueAreHeldWhileSilentAndDroppedWithTheirOwner)
{
    PendingAnswers answers;
    std::vector<ProviderOutcome> heard;
    auto kept = std::make_unique<Owner>();
    auto gone = std::make_unique<Owner>();
    answers.Add(Weak<Trackable>(kept.get()), 0.0, 1.0, [&](ProviderOutcome o) { heard.push_back(o); });
    // Due at once, but its owner is destroyed before the first delivery, so this callback must not
    // run even though its time has come.
    answers.Add(Weak<Trackable>(gone.get()), 0.0, 0.0, [&](ProviderOutcome o) { heard.push_back(o); });
    gone.reset();

    answers.Deliver(0.5, ProviderOutcome::Ok);
    EXPECT_TRUE(heard.empty()) << "one is not due, the other's owner is gone";
    // At 2.0 the remaining answer is past its due time of 1.0, yet Silent keeps it queued; the
    // Fail at the same time then releases it.
    answers.Deliver(2.0, ProviderOutcome::Silent);
    EXPECT_TRUE(heard.empty());
    answers.Deliver(2.0, ProviderOutcome::Fail);
    EXPECT_EQ(heard, std::vector<ProviderOutcome>{ProviderOutcome::Fail}) << "with the outcome of its delivery";
    EXPECT_EQ(answers.Count(), 0u);
}

TEST(EventLog, WritesOneObjectALineAndNeverGrowsPastItsBound)
{
    MemoryFileStore files;
    EventLog log(files, 200);
    log.Append("analytics", "event",
               {{"name", std::string("ad_impression")}, {"value", 0.25}, {"count", std::int64_t(3)}});
    log.Flush();
    EXPECT_EQ(files.Read(EventLog::FileName).value_or(""),
              R"({"service":"analytics","call":"event","name":"ad_impression","value":0.25,"count":3})"
              "\n");
    // Each of these lines takes 83 bytes with its newline, so two fit in 200 and a third would
    // not. Ten of them outgrow both files together, so the log has to drop old lines and not just
    // move them.
    for (int i = 0; i < 10; ++i)
        log.Append("crash", "log", {{"text", std::string(40, 'x')}});
    log.Flush();
    EXPECT_LE(files.Read(EventLog::FileName)->size(), 200u);
    EXPECT_LE(files.Read(EventLog::OlderFileName)->size(), 200u);
    EXPECT_NE(files.Read(EventLog::OlderFileName)->find("crash"), std::string::npos);
}

TEST(StoreLinks, OpenTheGamesPageForTheStoreAndEverythingElseAsItIs)
{
    LinkLog inner;
    StoreLinks links(inner, "https://brindlecourt.example/store");
    EXPECT_TRUE(links.Open("market://details?id=com.zettlewood.morvandine"));
    EXPECT_TRUE(links.Open("https://brindlecourt.example/privacy"));
    EXPECT_EQ(inner.Opened(),
              (std::vector<std::string>{"https://brindlecourt.example/store", "https://brindlecourt.example/privacy"}));
    StoreLinks nowhere(inner, "");
    EXPECT_FALSE(nowhere.Open("market://details?id=x"));
}

} // namespace
} // namespace brindle
