/*
 * Fixes the behaviour of the JSON tree that savegames are held in: typed reads, writes, iteration,
 * parsing and printing. A JsonObject is a view onto a node, so edits through one view show in the
 * tree it belongs to. Storing a node that already stands in a tree stores a copy, which keeps one
 * node from standing in two places. Many checks compare the compact text of the tree, so the order
 * of names is part of what they hold.
 */
#include "savegame/SavegameTestKit.h"
#include "savegame/json/JsonObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

JsonObject Tree(std::string_view text, Console* console = nullptr)
{
    return JsonObject(text, JsonTreeSettings{console, nullptr});
}

} // namespace

TEST(JsonTree, ReadsWhatIsThereAndTellsAbsentFromNull)
{
    const JsonObject tree = Tree(R"({"a": 3, "b": null, "c": 2.5, "d": {"e": 1}})");
    EXPECT_EQ(tree.Get<int>("a"), 3);
    // Null reads as zero for a number, while an absent name throws; callers that must tell them
    // apart use IsNull or Exists.
    EXPECT_EQ(tree.Get<int>("b"), 0);
    EXPECT_EQ(tree.Get<double>("c"), 2.5);
    EXPECT_EQ(tree["d"].Get<int>("e"), 1);
    EXPECT_TRUE(tree["b"].IsNull());
    EXPECT_TRUE(tree.Exists("b"));
    EXPECT_FALSE(tree.Exists("z"));
    try
    {
        tree.Get<int>("z");
        ADD_FAILURE() << "an absent name was read";
    }
    catch (const JsonError& error)
    {
        EXPECT_STREQ(error.what(), "Can't read property Int32 PropertyName z");
    }
    // 2.5 is refused as an int rather than cut to 2.
    EXPECT_THROW(tree.Get<int>("c"), JsonError);
    EXPECT_THROW(tree["b"]["x"], JsonError);
}

TEST(JsonTree, TryGetWarnsOnlyWhenAValueDoesNotConvert)
{
    testing::SavegameRig rig;
    const JsonObject tree = Tree(R"({"n": "many", "o": null})", &rig.Console());
    int number = 9;
    EXPECT_FALSE(tree.TryGet("absent", number));
    // A failed TryGet overwrites its output, here 9 with 0, so a caller cannot keep a default in
    // the variable.
    EXPECT_EQ(number, 0);
    EXPECT_EQ(rig.Console().Recent().size(), 0u);

    EXPECT_FALSE(tree.TryGet("n", number));
    ASSERT_EQ(rig.Console().Recent().size(), 2u);
    EXPECT_EQ(rig.Console().Recent()[0].Text, "Could not read property n of type Int32");
    EXPECT_EQ(rig.Console().Recent()[0].Level, LogLevel::Warning);

    JsonObject view;
    EXPECT_TRUE(tree.TryGet("o", view));
    EXPECT_TRUE(view.IsNull());
}

TEST(JsonTree, SetKeepsPlacesAndAppendsNewNames)
{
    JsonObject tree = Tree(R"({"a": 1, "b": 2})");
    tree.Set("a", true);
    tree.Set("c", std::string("x"));
    tree.Remove("b");
    tree.Remove("never");
    EXPECT_EQ(tree.Token()->ToText(), R"({"a":true,"c":"x"})");
    EXPECT_FALSE(JsonObject().HasValues());
    EXPECT_TRUE(tree.HasValues());
}

TEST(JsonTree, AssigningThroughTheIndexerStoresTheViewInPlaceOrLast)
{
    JsonObject tree = Tree(R"({"a": {"v": 1}, "b": 2})");
    tree["a"] = Tree(R"({"v": 5})");
    tree["new"] = Tree(R"({"w": 6})");
    EXPECT_EQ(tree.Token()->ToText(), R"({"a":{"v":5},"b":2,"new":{"w":6}})");
    // A view read through the indexer stands in the tree already: it goes in as a copy.
    tree["b"] = tree["a"];
    // Changes only the original; b keeps the 5 it was copied with.
    tree["a"].Set("v", 7);
    EXPECT_EQ(tree["b"].Get<int>("v"), 5);
    EXPECT_THROW(tree["b"]["c"]["d"] = JsonObject(), JsonError) << "a number has no names";
}

TEST(JsonTree, AListOfObjectsReadsAsViewsOfItsItems)
{
    testing::SavegameRig rig;
    JsonObject tree = Tree(R"({"list": [{"k": 0}, {"k": 1}], "none": null, "word": "x"})", &rig.Console());
    std::vector<JsonObject> items;
    ASSERT_TRUE(tree.TryGet("list", items));
    ASSERT_EQ(items.size(), 2u);
    items[1].Set("k", 9);
    EXPECT_EQ(tree.Token()->ToText(), R"({"list":[{"k":0},{"k":9}],"none":null,"word":"x"})");
    // Null counts as an empty list: the call succeeds, clears the two items left from the call
    // above and logs nothing.
    EXPECT_TRUE(tree.TryGet("none", items));
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(tree.TryGet("word", items));
    EXPECT_EQ(rig.Console().Recent().size(), 2u) << "the two warnings of a value that does not convert";
}

TEST(JsonTree, ANodeThatStandsElsewhereIsStoredAsACopy)
{
    JsonObject tree = Tree(R"({"from": {"v": 1}, "list": [{"k": 0}, {"k": 1}, {"k": 2}]})");
    JsonObject from = tree["from"];
    tree.Set("to", from);
    // The view still points at the node under "from", not at the copy under "to", so 2 lands in
    // the first and the second keeps 1.
    from.Set("v", 2);
    EXPECT_EQ(tree["to"].Get<int>("v"), 1);
    EXPECT_EQ(tree["from"].Get<int>("v"), 2);

    // A value taken out of the tree stays usable, and storing it elsewhere stores a copy as well.
    JsonObject moved = tree["from"];
    tree.Remove("from");
    tree.Set("again", moved);
    moved.Set("v", 3);
    EXPECT_EQ(tree["again"].Get<int>("v"), 2);
    EXPECT_EQ(moved.Get<int>("v"), 3);

    // A node put back under its own name replaces itself with a copy; the old view lets go of the tree.
    JsonObject again = tree["again"];
    tree.Set("again", again);
    again.Set("v", 4);
    EXPECT_EQ(tree["again"].Get<int>("v"), 2);

    // Items are views; editing one edits the array.
    std::vector<JsonObject> items = tree["list"].ToList();
    ASSERT_EQ(items.size(), 3u);
    items[2].Set("k", 7);
    EXPECT_EQ(tree["list"].Token()->ToText(), R"([{"k":0},{"k":1},{"k":7}])");

    // A tree put into itself takes a copy rather than owning itself.
    JsonObject root = Tree(R"({"a": {}})");
    // The copy is taken before it is attached, so its "a" is still empty and the text ends after
    // one level.
    root["a"].Set("root", root);
    EXPECT_EQ(root.Token()->ToText(), R"({"a":{"root":{"a":{}}}})");
}

TEST(JsonTree, RemovingTheCurrentChildEndsAWalk)
{
    JsonObject tree = Tree(R"({"a": 1, "b": 2, "c": 3})");
    std::vector<std::string> seen;
    for (JsonObject pair : tree)
    {
        seen.push_back(pair.Token()->Name());
        // Removing "a" cuts the walk off from its next child, so "b" and "c" are never visited
        // although both are still in the tree.
        tree.Remove(pair.Token()->Name());
    }
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    EXPECT_THROW(tree["b"].begin(), std::logic_error);
}

TEST(JsonTree, RefusesTextThatIsNotOneReasonableObject)
{
    // Among these, 1e400 is too large for a double, the byte FF is not valid UTF-8, and [1] is
    // well formed but not an object.
    for (const char* text : {"", "{", "{\"a\": 1} x", "[1]", "{\"a\": 1e400}", "{\"a\": \"\xff\"}", "nul"})
        EXPECT_THROW(Tree(text), JsonError) << text;
    std::string deep(JsonNode::MaxDepth, '[');
    // The object around the arrays adds one level, so the nesting is MaxDepth + 1.
    deep = "{\"a\":" + deep + std::string(JsonNode::MaxDepth, ']') + "}";
    EXPECT_THROW(Tree(deep), JsonError);
    // Deep enough to exhaust the stack of a parser that recursed without a limit; it must end in a
    // JsonError instead.
    std::string deepest(200'000, '[');
    EXPECT_THROW(Tree(deepest), JsonError);
    EXPECT_NO_THROW(Tree("\xEF\xBB\xBF{\"a\": 1}"));
}

TEST(JsonTree, WritesTextThatReadsBackTheSame)
{
    // Holds the cases that are easy to lose on the way: escapes, a control character, a raw é, 0.0
    // that must keep its fraction, and empty containers.
    const std::string text = R"({"s":"a\"b\\c\n\u0001é","i":-12,"f":0.0,"g":1e+20,"h":0.1,"n":null,"l":[],"o":{}})";
    const auto node = JsonNode::Parse(text);
    EXPECT_EQ(node->ToText(), text);
    EXPECT_EQ(JsonNode::Parse(node->ToText(true))->ToText(), text);
    EXPECT_EQ(JsonNode::Parse(R"({"a":[1,{"b":2}],"c":{}})")->ToText(true),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": 2\n    }\n  ],\n  \"c\": {}\n}");
}

} // namespace brindle
