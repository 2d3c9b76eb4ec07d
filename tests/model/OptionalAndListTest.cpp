/*
 * Covers SN, an optional value whose presence is a switch kept apart from the value, and
 * ListContainer, which reads and changes a vector it shares with its maker.
 */
#include "model/ListContainer.h"
#include "model/SN.h"

#include <gtest/gtest.h>

namespace brindle
{

TEST(OptionalValue, TellsAPresentValueFromTheSwitchAlone)
{
    const SN<int> none;
    EXPECT_FALSE(none.HasValue());
    EXPECT_FALSE(std::optional<int>(none).has_value());
    try
    {
        (void)none.Value();
        ADD_FAILURE() << "an empty value was read";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Serializable nullable object must have a value.");
    }

    // The 7 is stored although the switch is off, so reading v directly skips the check that
    // Value() makes.
    const SN<int> hidden(false, 7);
    EXPECT_FALSE(hidden.HasValue());
    EXPECT_EQ(hidden.v, 7);

    // Zero and false are present values. Neither may be mistaken for an empty one, here or when
    // converted to std::optional.
    const SN<int> zero = 0;
    const SN<bool> no = false;
    EXPECT_TRUE(zero.HasValue());
    EXPECT_EQ(zero.Value(), 0);
    EXPECT_TRUE(no.HasValue());
    EXPECT_EQ(std::optional<bool>(no), std::optional<bool>(false));

    EXPECT_EQ(SN<int>(std::optional<int>(4)).Value(), 4);
    EXPECT_FALSE(SN<int>(std::optional<int>()).HasValue());
}

TEST(ListContainer, IsAViewOfTheListItWasGiven)
{
    auto list = std::make_shared<std::vector<int>>();
    ListContainer<int> container(list);
    EXPECT_FALSE(container.IsReadOnly());

    container.Add(3);
    // This goes past the container, which must still see it because it holds the same vector and
    // no copy.
    list->push_back(5);
    EXPECT_EQ(*list, (std::vector<int>{3, 5}));
    EXPECT_EQ(container.Count(), 2);
    EXPECT_EQ(container[1], 5);
    EXPECT_EQ(container.IndexOf(5), 1);
    EXPECT_EQ(container.IndexOf(9), -1);

    container.Insert(0, 1);
    EXPECT_TRUE(container.Remove(3));
    EXPECT_FALSE(container.Remove(3));
    EXPECT_EQ(*list, (std::vector<int>{1, 5}));
    std::vector<int> copy(3, 0);
    // Copying starts at index 1 of the target, so its first element keeps its 0.
    container.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 1, 5}));

    // The list holds two elements, so index 2 is just past the end. Copying to index 2 of a
    // three-element target leaves one slot for two values.
    EXPECT_THROW(container[2], std::out_of_range);
    EXPECT_THROW(container.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(container.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(container.CopyTo(copy, 2), std::out_of_range);
    EXPECT_THROW(ListContainer<int>().Count(), std::logic_error);
}

} // namespace brindle
