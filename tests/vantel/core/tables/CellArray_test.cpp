/*
 * Checks an array of table cells that share one item type: what a new item holds, which values an
 * item accepts, and which C++ types the items can be read back as. The second number of CellType
 * is 0 for plain items and 1 where each item is itself an array.
 */
#include "vantel/core/tables/CellArray.h"

#include "platform/base/Exceptions.h"
#include "vantel/core/tables/CellValue.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Config::CellArray;
using Config::CellType;
using Config::CellValue;
using Config::FieldType;

TEST(CellArrayTest, NewArray_ItemsStartAtTheirTypesDefault)
{
    const CellArray numbers(CellType{FieldType::Int, 0}, 2);
    EXPECT_EQ(numbers.As<int32_t>(), (std::vector<int32_t>{0, 0}));
    const CellArray colours(CellType{FieldType::Color, 0}, 1);
    EXPECT_EQ(colours[0], CellValue(engine::Color(0, 0, 0, 0)));
    // A text item starts without any value, while the number and colour items above start at zero.
    // Index 2 is one past the end of this two-item array.
    const CellArray texts(CellType{FieldType::String, 0}, 2);
    EXPECT_FALSE(texts[1].HasValue());
    EXPECT_THROW((void)texts[2], base::IndexOutOfRangeException);
}

TEST(CellArrayTest, TrySet_ValueOfAnotherType_LeavesTheItem)
{
    CellArray numbers(CellType{FieldType::Int, 0}, 1);
    EXPECT_FALSE(numbers.TrySet(0, 1.5f));
    EXPECT_FALSE(numbers.TrySet(0, CellValue())) << "an int cannot be nothing";
    EXPECT_TRUE(numbers.TrySet(0, int32_t{4}));
    EXPECT_EQ(numbers[0], CellValue(int32_t{4}));

    // Here each item is an int array. A float array is refused, but no value at all is accepted,
    // unlike for a plain int.
    CellArray rows(CellType{FieldType::Int, 1}, 1);
    EXPECT_FALSE(rows.TrySet(0, CellArray::From(std::vector<float>{1})));
    EXPECT_TRUE(rows.TrySet(0, CellArray::From(std::vector<int32_t>{1})));
    EXPECT_TRUE(rows.TrySet(0, CellValue()));
}

TEST(CellArrayTest, As_OtherItemType_FailsAndOptionalShowsNothing)
{
    // Only item 1 is set, so item 0 shows the two readings: an empty vector as a plain type, an
    // empty optional when optionals are asked for.
    CellArray rows(CellType{FieldType::Int, 1}, 2);
    (void)rows.TrySet(1, CellArray::From(std::vector<int32_t>{7}));
    EXPECT_THROW(rows.As<int32_t>(), base::InvalidCastException);
    EXPECT_THROW(rows.As<std::vector<float>>(), base::InvalidCastException);
    EXPECT_EQ(rows.As<std::vector<int32_t>>(), (std::vector<std::vector<int32_t>>{{}, {7}}));
    const std::vector<std::optional<std::vector<int32_t>>> seen = rows.As<std::optional<std::vector<int32_t>>>();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0]);
    EXPECT_EQ(seen[1], (std::vector<int32_t>{7}));
}

} // namespace
} // namespace QX::Vantel::testing
