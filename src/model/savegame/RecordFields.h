#pragma once

#include <string_view>
#include <tuple>

namespace brindle
{

// One field of a savegame record: its key in the file and where it lives in the record. Records list theirs, in the
// file's order, from a static Fields(), which the savegame's reader and writer walk.
template <class Record, class Value>
struct RecordField
{
    std::string_view Name;
    Value Record::*Member;
};

template <class Record, class Value>
constexpr RecordField<Record, Value> Field(std::string_view name, Value Record::*member)
{
    return {name, member};
}

} // namespace brindle
