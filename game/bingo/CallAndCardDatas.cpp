/*
 * Converts the text of a round-data file into checked fully fixed sets and back. FromJson walks
 * the sets in order, ReadSet and the small readers below it convert the values, and CheckBoard
 * then judges each finished set as a whole. The first fault ends the read through Place::Fail, so
 * a caller gets either all sets or an exception. ToJson writes the same keys, in a fixed order.
 */
#include "game/bingo/CallAndCardDatas.h"

#include "game/bingo/CallAndCardDta_FullFixed.h"
#include "platform/base/Exceptions.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace BingoGame {

namespace {

using Json = nlohmann::json;

// Where a fault lies, for the message: the file and, once known, the set.
struct Place
{
    // Only a reference, so a Place must not outlive the file name it was made with.
    const std::string& file;
    std::string set;

    // Builds texts such as "Fixed round data 'f', set 2 'x': ..."; the part about the set is left
    // out while none is being read.
    [[noreturn]] void Fail(const std::string& fault) const
    {
        throw base::FormatException("Fixed round data '" + file + "'" + (set.empty() ? "" : ", " + set) + ": " + fault);
    }
};

int32_t Int(const Json& value, const Place& place, const std::string& key)
{
    constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    // Unsigned values are tested first because the library also counts them as integers:
    // 18446744073709551615 read as int64_t would turn into -1 and pass. Numbers with a fraction
    // part, even 3.0, are refused.
    const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= static_cast<uint64_t>(kMost)
                      : value.is_number_integer() ? value.get<int64_t>() >= kLeast && value.get<int64_t>() <= kMost
                                                  : false;
    if (!fits) {
        place.Fail("key '" + key + "' needs 32-bit integers, not " + value.dump() + ".");
    }
    return value.get<int32_t>();
}

// Looping over a JSON object or a single number would also work in this library, visiting its
// values, so a wrong type has to be caught before the loop. Returns its argument, for use in the
// loop head.
const Json& Array(const Json& value, const Place& place, const std::string& key)
{
    if (!value.is_array()) {
        place.Fail("key '" + key + "' needs an array, not " + std::string(value.type_name()) + ".");
    }
    return value;
}

std::vector<int32_t> Ints(const Json& value, const Place& place, const std::string& key)
{
    std::vector<int32_t> list;
    for (const Json& item : Array(value, place, key)) {
        list.push_back(Int(item, place, key));
    }
    return list;
}

std::vector<std::vector<int32_t>> IntLists(const Json& value, const Place& place, const std::string& key)
{
    std::vector<std::vector<int32_t>> lists;
    for (const Json& item : Array(value, place, key)) {
        lists.push_back(Ints(item, place, key));
    }
    return lists;
}

// An unknown type number is stored as it is, and a missing gridIds leaves no lists; CheckBoard
// refuses both later.
CallAndCardData_Mark ReadMark(const Json& value, const Place& place)
{
    if (!value.is_object()) {
        place.Fail("key 'markDatas' needs mark records (objects), not " + std::string(value.type_name()) + ".");
    }
    CallAndCardData_Mark record;
    if (const auto type = value.find("type"); type != value.end()) {
        record.type = static_cast<MarkType>(Int(*type, place, "markDatas.type"));
    }
    if (const auto cells = value.find("gridIds"); cells != value.end()) {
        record.gridIds = IntLists(*cells, place, "markDatas.gridIds");
    }
    return record;
}

// Missing keys are not reported here. A set without gridNumbers or callNumbers keeps the
// placeholders of its constructor, -1 in the cells and calls from 0, which CheckBoard rejects.
void ReadSet(const Json& value, CallAndCardDta_FullFixed& set, const Place& place)
{
    if (!value.is_object()) {
        place.Fail("a set needs an object, not " + std::string(value.type_name()) + ".");
    }
    if (const auto count = value.find("CardNumberType"); count != value.end()) {
        set.SetCardNumberType(static_cast<CardNumber>(Int(*count, place, "CardNumberType")));
    }
    if (const auto marks = value.find("markDatas"); marks != value.end()) {
        for (const Json& mark : Array(*marks, place, "markDatas")) {
            set.markDatas.push_back(ReadMark(mark, place));
        }
    }
    if (const auto kinds = value.find("markTypes"); kinds != value.end()) {
        for (int32_t kind : Ints(*kinds, place, "markTypes")) {
            set.markTypes.push_back(static_cast<MarkType>(kind));
        }
    }
    if (const auto cards = value.find("gridNumbers"); cards != value.end()) {
        set.gridNumbers = IntLists(*cards, place, "gridNumbers");
    }
    if (const auto calls = value.find("callNumbers"); calls != value.end()) {
        set.callNumbers = Ints(*calls, place, "callNumbers");
    }
}

} // namespace

CallAndCardDatas CallAndCardDatas::FromJson(const std::string& fileName, const std::string& text)
{
    Place place{fileName, {}};
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        place.Fail(std::string("not valid JSON (") + error.what() + ").");
    }
    if (!root.is_object()) {
        place.Fail("the root needs an object, not " + std::string(root.type_name()) + ".");
    }
    CallAndCardDatas file;
    const auto sets = root.find("datas");
    // A file without sets is valid and gives an empty list.
    if (sets == root.end() || sets->is_null()) {
        return file;
    }
    std::size_t index = 0;
    for (const Json& value : Array(*sets, place, "datas")) {
        CallAndCardHandle handle = CreateCallAndCard<CallAndCardDta_FullFixed>();
        // The cast holds because the handle was created as this type one line above.
        auto& set = static_cast<CallAndCardDta_FullFixed&>(*handle);
        // Replaces the text of the previous set. The name is added before anything else is read,
        // so that later faults can show it.
        place.set = "set " + std::to_string(index);
        // A value that is no object passes by here and is refused by ReadSet.
        if (value.is_object()) {
            if (const auto name = value.find("Name"); name != value.end() && name->is_string()) {
                set.SetName(name->get<std::string>());
                place.set += " '" + set.Name() + "'";
            } else if (name != value.end() && !name->is_null()) {
                place.Fail("key 'Name' needs a text or null, not " + std::string(name->type_name()) + ".");
            }
        }
        ReadSet(value, set, place);
        // Checked only after all keys are read, since the rules compare them with each other, such
        // as the card count with the number of cards.
        if (std::string fault = set.CheckBoard(); !fault.empty()) {
            place.Fail(fault);
        }
        file.datas.push_back(std::move(handle));
        ++index;
    }
    return file;
}

std::string CallAndCardDatas::ToJson() const
{
    // The ordered variant keeps keys in the order of insertion, where the plain one would sort
    // them.
    nlohmann::ordered_json sets = nlohmann::ordered_json::array();
    for (const CallAndCardHandle& handle : datas) {
        // Sets of another kind are left out, which moves the sets after them forward in the
        // written list.
        const auto* set = dynamic_cast<const CallAndCardDta_FullFixed*>(handle.get());
        if (set == nullptr) {
            continue;
        }
        // Made an array explicitly: a default value without records would be written as null,
        // which ReadSet refuses for markDatas.
        nlohmann::ordered_json marks = nlohmann::ordered_json::array();
        for (const CallAndCardData_Mark& record : set->markDatas) {
            // The library reads a list of pairs that start with a text as an object, so this adds
            // one record with two keys.
            marks.push_back({{"type", static_cast<int32_t>(record.type)}, {"gridIds", record.gridIds}});
        }
        std::vector<int32_t> kinds;
        for (MarkType kind : set->markTypes) {
            kinds.push_back(static_cast<int32_t>(kind));
        }
        nlohmann::ordered_json value;
        value["Name"] = set->Name();
        value["CallAndCardType"] = static_cast<int32_t>(set->CallAndCardType());
        value["CardNumberType"] = static_cast<int32_t>(set->CardNumberType());
        value["markDatas"] = std::move(marks);
        value["markTypes"] = kinds;
        value["currentMarkDatas"] = nullptr;
        value["gridNumbers"] = set->gridNumbers;
        value["callNumbers"] = set->callNumbers;
        sets.push_back(std::move(value));
    }
    nlohmann::ordered_json root;
    root["datas"] = std::move(sets);
    return root.dump();
}

} // namespace BingoGame
