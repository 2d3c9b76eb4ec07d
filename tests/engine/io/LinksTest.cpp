/*
 * Checks which addresses may be opened and how a mail address is built from free text. LinkLog
 * records what it opens, so most cases run without launching anything.
 */
#include "engine/io/Links.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Links, OpenOnlyWebAndMailAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page?x=1", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org?subject=Hi", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases)
    {
        SCOPED_TRACE(url);
        EXPECT_EQ(IsOpenableUrl(url), openable);
        LinkLog log;
        // A refused address returns false and leaves no entry in the log.
        EXPECT_EQ(log.Open(url), openable);
        EXPECT_EQ(log.Opened().size(), openable ? 1u : 0u);
    }
    EXPECT_FALSE(SystemLinks().Open("file:///etc/passwd"));
}

TEST(Links, MailKeepsSubjectAndBodyFromBreakingTheAddress)
{
    // Escaping keeps "&", "=" and line breaks in the text from starting new fields. In the
    // recipient, "?" and "=" are escaped too, so it cannot add a header such as cc, while "+" and
    // "@" stay readable.
    const std::string url = MailUrl("help+game@example.org", "Hi & bye?", "Line one\nbody=2 100%");
    EXPECT_EQ(url, "mailto:help+game@example.org?subject=Hi%20%26%20bye%3F&body=Line%20one%0Abody%3D2%20100%25");
    EXPECT_TRUE(IsOpenableUrl(url));
    EXPECT_EQ(MailUrl("a@b.c?cc=x@y.z", "", ""), "mailto:a@b.c%3Fcc%3Dx@y.z?subject=&body=");
}

} // namespace
} // namespace brindle
