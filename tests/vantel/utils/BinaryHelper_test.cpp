/*
 * Stores objects as gzip-packed binary and reads them back, then feeds the reader data that does
 * not fit. A type takes part through a Serialize template that names its fields in order, and
 * ToObject rebuilds the object from what ToBinary wrote. Two kinds of failure are kept apart: a
 * damaged gzip stream gives an IOException, while a stream that unpacks but does not match the
 * wanted type gives a FormatException.
 */
#include "vantel/utils/BinaryHelper.h"

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

enum class Currency : std::int32_t
{
    Gold = 0,
    Green = 1,
    // Too large for one byte, so a round trip would show an enum cut down to 8 bits.
    GoldCard = 600
};

struct Reward
{
    Currency currency = Currency::Gold;
    std::int64_t amount = 0;
    // One template serves both writing and reading, so the two cannot disagree on the order of the
    // fields.
    template <class A> void Serialize(A& archive) { archive(currency, amount); }
    bool operator==(const Reward&) const = default;
};

// Mixes numbers, text, sequences, two kinds of map, an optional, an owning pointer and a fixed
// array, so one round trip covers them together.
struct Progress
{
    std::string name;
    std::uint32_t level = 0;
    float ratio = 0.0f;
    double total = 0.0;
    bool camp = false;
    std::vector<Reward> rewards;
    base::OrderedMap<std::string, std::int32_t> counters;
    std::map<std::int32_t, std::string> notes;
    std::optional<std::int32_t> best;
    std::unique_ptr<Reward> pending;
    std::array<std::int8_t, 3> card{};

    template <class A> void Serialize(A& archive)
    {
        // A field left out of this list would not be stored and would come back with its default
        // value.
        archive(name, level, ratio, total, camp, rewards, counters, notes, best, pending, card);
    }
};

// Its one field matches the first field of Progress, so reading it as Progress must fail over the
// fields that are absent.
struct Other
{
    std::string name;
    template <class A> void Serialize(A& archive) { archive(name); }
};

// Each node is stored inside the one before it, so the data decides how deep the reader has to
// nest.
struct Node
{
    std::unique_ptr<Node> next;
    template <class A> void Serialize(A& archive) { archive(next); }
};

TEST(BinaryHelperTest, ToObject_GivesBackWhatToBinaryStored)
{
    Progress progress;
    progress.name = "Ann \u00e9";
    // Above the signed 32-bit maximum of 2147483647, so treating it as signed would change the
    // value.
    progress.level = 4000000000u;
    progress.ratio = 0.1f;
    progress.total = -1e300;
    progress.camp = true;
    // The second amount needs more than 32 bits, and the first is negative.
    progress.rewards = {{Currency::Green, -5}, {Currency::GoldCard, 1LL << 40}};
    // Added as z and then a, so a reader that sorted the keys would be found out.
    progress.counters.Add("z", 1);
    progress.counters.Add("a", -2);
    progress.notes = {{3, "three"}, {-1, ""}};
    progress.pending = std::make_unique<Reward>(Reward{Currency::Gold, 7});
    progress.card = {-128, 0, 127};

    const Progress back = BinaryHelper::ToObject<Progress>(BinaryHelper::ToBinary(progress));
    EXPECT_EQ(back.name, progress.name);
    EXPECT_EQ(back.level, progress.level);
    EXPECT_EQ(back.ratio, progress.ratio);
    EXPECT_EQ(back.total, progress.total);
    EXPECT_TRUE(back.camp);
    EXPECT_EQ(back.rewards, progress.rewards);
    // Compared as sequences, so the order of the entries counts as well as their content.
    EXPECT_EQ(std::vector(back.counters.begin(), back.counters.end()),
              std::vector(progress.counters.begin(), progress.counters.end()));
    EXPECT_EQ(back.notes, progress.notes);
    EXPECT_FALSE(back.best.has_value());
    ASSERT_NE(back.pending, nullptr);
    EXPECT_EQ(*back.pending, *progress.pending);
    EXPECT_EQ(back.card, progress.card);

    // The pointer form returns an optional, which stays empty for null, so no blob is produced and
    // nothing is thrown.
    EXPECT_FALSE(BinaryHelper::ToBinary(static_cast<const Progress*>(nullptr)).has_value());
}

TEST(BinaryHelperTest, ToObject_AsAnotherType_Throws)
{
    Other other;
    other.name = "ann";
    const std::vector<std::uint8_t> blob = BinaryHelper::ToBinary(other);
    EXPECT_THROW(BinaryHelper::ToObject<Progress>(blob), base::FormatException);
    EXPECT_THROW(BinaryHelper::ToObject<std::string>(blob), base::FormatException);
    EXPECT_THROW(BinaryHelper::ToObject<Other>(BinaryHelper::ToBinary(std::int64_t{5})), base::FormatException);
    // The value 300 does not fit into 8 bits. The reader must refuse it, where a plain cast would
    // quietly give 44.
    EXPECT_THROW(BinaryHelper::ToObject<std::int8_t>(BinaryHelper::ToBinary(std::int32_t{300})), base::FormatException);
    // The same blob still reads as its own type, so the failures above came from the type asked
    // for.
    EXPECT_EQ(BinaryHelper::ToObject<Other>(blob).name, "ann");
}

// Streams written by hand: counts, lengths and nesting the data claims but does not hold.
TEST(BinaryHelperTest, ToObject_DishonestData_ThrowsWithoutReadingPastTheEnd)
{
    // Puts the accepted three leading bytes before the body and packs the result properly, so that
    // only the body can be at fault.
    auto blob = [](std::vector<std::uint8_t> body) {
        std::vector<std::uint8_t> plain{'Q', 'X', 1};
        plain.insert(plain.end(), body.begin(), body.end());
        return BinaryHelper::Compress(plain);
    };
    const auto sequence = static_cast<std::uint8_t>(BinaryKind::Sequence);
    const auto text = static_cast<std::uint8_t>(BinaryKind::Text);
    // The stream ends right after the count, so no element it claims is there.
    EXPECT_THROW(BinaryHelper::ToObject<std::vector<std::int32_t>>(blob({sequence, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F})),
                 base::FormatException);
    // Five characters are claimed and two are present. The next case claims one of two, which
    // shows that bytes left over are an error too.
    EXPECT_THROW(BinaryHelper::ToObject<std::string>(blob({text, 0x05, 'a', 'b'})), base::FormatException);
    EXPECT_THROW(BinaryHelper::ToObject<std::string>(blob({text, 0x01, 'a', 'b'})), base::FormatException);
    // The third leading byte is 9 where the helper above writes 1, and that alone is enough for
    // refusal.
    EXPECT_THROW(BinaryHelper::ToObject<std::string>(BinaryHelper::Compress(std::vector<std::uint8_t>{'Q', 'X', 9})),
                 base::FormatException);

    Node deep;
    Node* tail = &deep;
    for (int i = 0; i < 2 * BinaryReader::kMaxDepth; ++i) {
        tail->next = std::make_unique<Node>();
        tail = tail->next.get();
    }
    // Writing a chain twice as deep as the limit succeeds; it is the reader that enforces
    // kMaxDepth, so an object can be stored that cannot be read back.
    const std::vector<std::uint8_t> deepBlob = BinaryHelper::ToBinary(deep);
    EXPECT_THROW(BinaryHelper::ToObject<Node>(deepBlob), base::FormatException);
    // Each pass moves the second node into the place of the first, which is then freed with no
    // successor of its own. The tail pointer stays on the head until nothing is left.
    for (tail = &deep; tail->next;) // unlink iteratively, so destruction does not recurse deeply either
        tail->next = std::move(tail->next->next);
}

TEST(BinaryHelperTest, CompressAndDecompress_GZipStreams)
{
    const std::vector<std::uint8_t> plain(10000, 'a');
    const std::vector<std::uint8_t> packed = BinaryHelper::Compress(plain);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer. Stopping here on a
    // shorter one also protects the indexing below.
    ASSERT_GE(packed.size(), 18u);
    // These two bytes mark every gzip stream.
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    // Ten thousand equal bytes must shrink below 1000, so the data is really compressed and not
    // just wrapped.
    EXPECT_LT(packed.size(), plain.size() / 10);
    EXPECT_EQ(BinaryHelper::Decompress(packed), plain);

    const std::vector<std::uint8_t> empty;
    EXPECT_EQ(BinaryHelper::Decompress(BinaryHelper::Compress(empty)), empty);

    // Gzip allows several members in a row, and their contents are joined; a reader that stopped
    // after the first would return only a and b.
    std::vector<std::uint8_t> twoMembers = BinaryHelper::Compress(std::vector<std::uint8_t>{'a', 'b'});
    const std::vector<std::uint8_t> second = BinaryHelper::Compress(std::vector<std::uint8_t>{'c'});
    twoMembers.insert(twoMembers.end(), second.begin(), second.end());
    EXPECT_EQ(BinaryHelper::Decompress(twoMembers), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST(BinaryHelperTest, Decompress_DamagedData_ThrowsIOException)
{
    const std::vector<std::uint8_t> packed = BinaryHelper::Compress(std::vector<std::uint8_t>(1000, 'x'));
    std::vector<std::uint8_t> flipped = packed;
    // The trailer holds a 4-byte CRC and then a 4-byte length, so the fifth byte from the end is
    // the last of the CRC. The packed data is untouched, and only the checksum can reveal the
    // change.
    flipped[packed.size() - 5] ^= 0xFF; // inside the length/CRC trailer
    // The first entry loses 6 of the 8 trailer bytes, so its data is whole but cannot be verified.
    // The last has no gzip header at all.
    const std::vector<std::uint8_t> damaged[] = {
        {packed.begin(), packed.end() - 6},
        flipped,
        {'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'},
    };
    for (const std::vector<std::uint8_t>& bytes : damaged) {
        EXPECT_THROW(BinaryHelper::Decompress(bytes), base::IOException);
        // ToObject lets the unpacking error through as it is and does not turn it into a
        // FormatException.
        EXPECT_THROW(BinaryHelper::ToObject<std::string>(bytes), base::IOException);
    }
}

} // namespace
} // namespace QX::Vantel::Utils
