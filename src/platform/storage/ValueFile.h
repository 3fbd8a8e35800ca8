#pragma once

#include <map>
#include <variant>
#include <vector>

#include "platform/storage/Files.h"

namespace Korvane {

using StoredValue = std::variant<int, float, bool, std::string, std::vector<int>>;

/// Values by key, kept in a file as one JSON object.
///
/// - Reads come from memory. The first one after `LookAgain` notices a file that was replaced from outside.
/// - A write is in the file when it returns. One that fails leaves the old file and logs a warning; the values stay
///   in memory and go out with the next write.
/// - A file that cannot be read is never overwritten: it is set aside, and the values start empty.
class ValueFile {
public:
    using Values = std::map<std::string, StoredValue, std::less<>>;

    explicit ValueFile(std::filesystem::path file) : path(std::move(file)) {}
    ValueFile(const ValueFile&) = delete;
    ValueFile& operator=(const ValueFile&) = delete;
    virtual ~ValueFile() = default;

    const std::filesystem::path& FullPath() const { return path; }

    bool KeyExists(std::string_view key) { return All().contains(key); }

    /// Nothing when the key is missing or holds another type. `T` is one of the types of `StoredValue`.
    template <class T>
    std::optional<T> Load(std::string_view key) {
        const auto entry = All().find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    template <class T>
    T Load(std::string_view key, T defaultValue) {
        return Load<T>(key).value_or(std::move(defaultValue));
    }
    const Values& All() {
        if (!fresh) Refresh();
        return values;
    }

    void Save(std::string_view key, StoredValue value);

    /// The whole content as plain text.
    std::string LoadRaw();
    /// Replaces all values by those in a text from `LoadRaw`. False, with nothing changed, for any other text.
    bool SaveRaw(std::string_view content);

    /// Replaces the file by an earlier copy of its bytes. False, with nothing changed, when the copy cannot be read
    /// or the file cannot be written.
    bool Restore(std::string_view bytes);

    bool HasUnsavedValues() const { return unsaved; }
    void LookAgain() { fresh = false; }

private:
    /// Between the plain text and the bytes on disk.
    virtual std::string Seal(std::string content) const { return content; }
    virtual std::optional<std::string> Unseal(std::string_view bytes) const { return std::string(bytes); }

    std::optional<Values> Decode(std::string_view bytes) const;
    void Refresh();
    void Flush();
    bool WriteBytes(std::string_view bytes);

    std::filesystem::path path;
    Values values;
    std::optional<FileStamp> stamp;  ///< Of the file that was last read or written.
    bool fresh = false;
    bool unsaved = false;
    bool unreadableFileInTheWay = false;
};

}  // namespace Korvane
