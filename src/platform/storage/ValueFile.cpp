/*
 * Keeps a map of values in step with a JSON file. `Refresh` rereads the file when its stamp
 * differs from the remembered one, and the writing methods call it before they change the map, so
 * that they start from what is on disk. `Flush` sends the values through `Print`, `Seal` and
 * `WriteBytes`; reading takes the opposite way through `Unseal` and `Parse`.
 */
#include "platform/storage/ValueFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Korvane {

namespace {

using Json = nlohmann::json;

// Unsigned numbers are tested first because `is_number_integer` holds for them too:
// 18446744073709551615 read as `int64_t` would become -1 and pass for an int.
bool IsInt(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

std::optional<StoredValue> ToValue(const Json& json) {
    // The order decides the type: 3 is an int and 3.0 a float, while 3000000000 is neither and
    // gives nothing. An empty array counts as a list of ints.
    if (IsInt(json)) return json.get<int>();
    if (json.is_number_float() && std::isfinite(json.get<float>())) return json.get<float>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array() && std::all_of(json.begin(), json.end(), IsInt)) return json.get<std::vector<int>>();
    return std::nullopt;
}

std::optional<ValueFile::Values> Parse(std::string_view content) {
    const Json json = Json::parse(content, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    ValueFile::Values values;
    for (const auto& [key, entry] : json.items()) {
        std::optional<StoredValue> value = ToValue(entry);
        // One entry without a matching type rejects the whole text. Skipping it would lose it at
        // the next write.
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string Print(const ValueFile::Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return json.dump(/*indent=*/1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace

void ValueFile::Save(std::string_view key, StoredValue value) {
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        Log::Error("{} is not saved: {} has no form in JSON", key, *number);
        return;
    }
    Refresh();
    const auto entry = values.find(key);
    // An equal value costs no write, unless an earlier write failed: then saving it again is
    // another attempt.
    if (!unsaved && entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Flush();
}

std::string ValueFile::LoadRaw() {
    Refresh();
    return Print(values);
}

bool ValueFile::SaveRaw(std::string_view content) {
    std::optional<Values> parsed = Parse(content);
    if (!parsed) return false;
    Refresh();
    values = std::move(*parsed);
    Flush();
    return true;
}

bool ValueFile::Restore(std::string_view bytes) {
    std::optional<Values> decoded = Decode(bytes);
    if (!decoded) return false;
    // Has to come before the write, since it moves an unreadable file aside or marks it as in the
    // way. The bytes are written as they came, already sealed, and the map changes only once they
    // are on disk.
    Refresh();
    if (!WriteBytes(bytes)) return false;
    values = std::move(*decoded);
    unsaved = false;
    return true;
}

std::optional<ValueFile::Values> ValueFile::Decode(std::string_view bytes) const {
    const std::optional<std::string> content = Unseal(bytes);
    return content ? Parse(*content) : std::nullopt;
}

void ValueFile::Refresh() {
    fresh = true;
    const std::optional<FileStamp> current = StampOf(path);
    // Two empty stamps are equal as well, so values that never reached a missing file survive this
    // check.
    if (current == stamp) return;

    stamp = current;
    values.clear();
    unsaved = false;
    unreadableFileInTheWay = false;
    if (!current) return;

    const std::optional<std::string> bytes = ReadFile(path);
    if (std::optional<Values> decoded = bytes ? Decode(*bytes) : std::nullopt) {
        values = std::move(*decoded);
    } else if (SetAside(path)) {
        // The path is free now, and an empty stamp matches that, so the next refresh does not
        // clear values saved meanwhile.
        stamp.reset();
    } else {
        // The stamp stays, so writes are refused until the file changes or disappears.
        unreadableFileInTheWay = true;
    }
}

void ValueFile::Flush() {
    unsaved = !WriteBytes(Seal(Print(values)));
}

bool ValueFile::WriteBytes(std::string_view bytes) {
    if (unreadableFileInTheWay) return false;
    if (const std::error_code error = WriteFileAtomically(path, bytes)) {
        // One warning for a run of failures: a full disk would otherwise get one with every coin.
        if (!unsaved) Log::Warning("{} cannot be written: {}", path.string(), error.message());
        return false;
    }
    // Without the new stamp, the next refresh would take this write for a change from outside and
    // read it back.
    stamp = StampOf(path);
    return true;
}

}  // namespace Korvane
