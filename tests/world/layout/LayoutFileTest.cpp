/*
 * Writes a small layout built by hand and compares pieces of the text, so tabs, line breaks and
 * spacing are part of what is checked.
 */
#include "world/layout/LayoutFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::HasSubstr;

TEST(LayoutFile, WritesEveryFieldWithCoordinatesOnTheLineOfTheirKey)
{
    RestaurantLayoutConfig layout;
    AreaData kitchen{.Idx = 0, .WalkableTiles = {{0, 0}, {1, 0}}};
    // The second string of the reference does not reach the file: Config is written as the plain
    // name "Crew".
    kitchen.WorkerData.push_back({{"Crew", "Diner.plan:3"}, {{1, 0}}});
    kitchen.Stations.push_back({.Idx = 0, .Position = {0, 3}});
    layout.AreaData.push_back(kitchen);
    // Transports are likewise written as a list of names under their key.
    layout.AvailableTransports["Raft"] = {{"RaftSmall", ""}};

    const std::string text = LayoutFile::Write(layout);
    EXPECT_THAT(text, HasSubstr("\t\t\t\"WalkableTiles\": [\n\t\t\t\t[0, 0],\n\t\t\t\t[1, 0]\n\t\t\t],\n"));
    EXPECT_THAT(text, HasSubstr("\"Config\": \"Crew\""));
    // A station without a style says so, apart from one whose style is empty.
    EXPECT_THAT(text, HasSubstr("\"SlotStyle\": null"));
    EXPECT_THAT(text, HasSubstr("\"AvailableTransports\": {\n\t\t\"Raft\": [\"RaftSmall\"]\n\t}"));
    EXPECT_THAT(text, HasSubstr("\"Tables\": []\n}\n"));
}

} // namespace
} // namespace brindle
