/*
 * Turns the partner's records into JSON text and back. Requests are listed field by field and
 * printed in that order, which `ordered_json` keeps. Answers pass through a `RecordReader`, whose
 * chained reads fill a record while one flag remembers whether all has gone well, and `Finish`
 * then gives the whole record or nothing.
 */
#include "services/rewardpoints/WireRecords.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Korvane::Wire {

namespace {

using Json = nlohmann::ordered_json;

std::string Print(const Json& json) {
    // Prints on one line and leaves non-ASCII characters as UTF-8. Invalid UTF-8 is replaced,
    // where the default handler would throw.
    return json.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

/// Reads the fields of one object. A missing or null field keeps its value; one of another type spoils the record.
class RecordReader {
public:
    // Text that is not JSON parses to a discarded value instead of throwing. That is no object, so
    // `sound` starts as false.
    explicit RecordReader(std::string_view text)
        : json(Json::parse(text, nullptr, /*allow_exceptions=*/false)), sound(json.is_object()) {}

    RecordReader& Require(const char* name, auto& value) {
        sound = sound && Has(name);
        return Read(name, value);
    }
    RecordReader& Read(const char* name, auto& value) {
        // After the first failure the remaining reads are skipped, so `sound` cannot become true
        // again.
        if (sound && Has(name)) sound = Convert(json[name], value);
        return *this;
    }

    template <class Record>
    std::optional<Record> Finish(const Record& record) const {
        return sound ? std::optional(record) : std::nullopt;
    }

private:
    bool Has(const char* name) const { return json.contains(name) && !json[name].is_null(); }

    static bool Convert(const Json& field, std::string& value) {
        if (field.is_string()) field.get_to(value);
        return field.is_string();
    }
    template <std::integral Number>
    static bool Convert(const Json& field, Number& value) {
        // Each signedness is tested in its own 64-bit type, so nothing wraps before the range
        // check. For a 32-bit `int`, 2147483647 fits, while 2147483648, 1.5 and true are refused.
        const bool fits = field.is_number_unsigned()
                              ? std::in_range<Number>(field.get<std::uint64_t>())
                              : field.is_number_integer() && std::in_range<Number>(field.get<std::int64_t>());
        if (fits) field.get_to(value);
        return fits;
    }

    // Must stay declared before `sound`, whose first value is read from it.
    const Json json;
    bool sound;
};

}  // namespace

// The partner's spelling and order differ from record to record, and the inner requests repeat an empty envelope.

std::string DailyLogin::ToJson() const {
    return Print({{"cSN", account.cSN},
                  {"gSN", account.gSN},
                  {"GameAccountTypeID", account.gameAccountTypeID},
                  {"GameAccountType", account.gameAccountType}});
}

std::string PacketReq::ToJson() const {
    return Print({{"id", id}, {"data", data}});
}

std::string GameGetDAccountReq::ToJson() const {
    return Print({{"id", 0},
                  {"data", ""},
                  {"cSN", account.cSN},
                  {"gSN", account.gSN},
                  {"gameAccountType", account.gameAccountType},
                  {"gameAccountTypeID", account.gameAccountTypeID}});
}

std::string GameVLUPDReq::ToJson() const {
    return Print({{"id", 0},
                  {"data", ""},
                  {"cSN", account.cSN},
                  {"GSN", account.gSN},
                  {"gameAccountType", account.gameAccountType},
                  {"gameAccountTypeID", account.gameAccountTypeID},
                  {"vl", vl},
                  {"dAccountSN", 0}});
}

std::optional<PacketRes> PacketRes::FromJson(std::string_view text) {
    PacketRes record;
    // `data` is optional, so an answer with nothing but a result code can still be read.
    return RecordReader(text).Require("result", record.result).Read("data", record.data).Finish(record);
}

std::optional<GameGetDAccountRes> GameGetDAccountRes::FromJson(std::string_view text) {
    GameGetDAccountRes record;
    // Nothing is required here: an empty object gives account number 0, which the manager takes as
    // not linked.
    return RecordReader(text).Read("dAccountSN", record.dAccountSN).Read("auk", record.auk).Finish(record);
}

std::optional<GameVLUPDRes> GameVLUPDRes::FromJson(std::string_view text) {
    GameVLUPDRes record;
    return RecordReader(text)
        .Read("vl", record.vl)
        .Read("overUserVL", record.overUserVL)
        .Read("overGameVL", record.overGameVL)
        .Read("auk", record.auk)
        .Finish(record);
}

}  // namespace Korvane::Wire
