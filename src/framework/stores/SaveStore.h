#pragma once

#include <functional>
#include <optional>

#include "engine/assets/Asset.h"
#include "platform/storage/SaveFiles.h"

namespace Korvane {

/// What is appended to an identity before it is hashed into the name and the password of its save file.
/// Changing either orphans the files that exist.
class SaveSalts : public Asset {
public:
    static void Describe(Fields<SaveSalts>& fields);

    SaveFileSettings FileOf(const std::string& identity) const;

private:
    void OnLoaded() override;

    std::string filenameSalt;
    std::string passwordSalt;
};

/// Who hears of every selection of a save file, by its full path: `WorldState<SaveFileListener>()`.
struct SaveFileListener {
    std::function<void(const std::filesystem::path&)> onSelected;
};

/// The encrypted file of the current identity: the device for a guest, or else the signed-in user. Reading a missing
/// key stores the default, and a write is in the file when it returns.
class SaveStore {
public:
    /// Until then, reads and writes are errors that touch no file.
    bool HasFile() const { return settings.has_value(); }

    /// `T` is one of the types of `StoredValue`.
    template <class T>
    T Read(std::string_view key, T defaultValue) const {
        SaveFile* file = File(key);
        if (!file) return defaultValue;
        if (!file->KeyExists(key)) file->Save(key, defaultValue);
        return file->Load<T>(key, std::move(defaultValue));
    }
    template <class T>
    void Write(std::string_view key, T value) {
        if (SaveFile* file = File(key)) file->Save(key, std::move(value));
    }

    int ReadInteger(std::string_view key, int defaultValue) const { return Read(key, defaultValue); }
    void WriteInteger(std::string_view key, int value) { Write(key, value); }
    float ReadFloat(std::string_view key, float defaultValue) const { return Read(key, defaultValue); }
    void WriteFloat(std::string_view key, float value) { Write(key, value); }
    std::string ReadString(std::string_view key, const std::string& defaultValue) const {
        return Read(key, defaultValue);
    }
    void WriteString(std::string_view key, const std::string& value) { Write(key, value); }

protected:
    void PrepareGuestFile();
    /// The signed-in user's file, or else the guest's.
    void SelectStartFile();
    /// A user who has no file yet begins with a copy of the guest's.
    void SwitchTo(const std::string& identity);

    const SaveSalts* salts = nullptr;

private:
    void Select(SaveFileSettings file);
    SaveFile* File(std::string_view key) const;

    SaveFileSettings guestFile;
    std::optional<SaveFileSettings> settings;
};

}  // namespace Korvane
