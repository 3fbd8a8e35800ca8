#include "framework/stores/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/IDevice.h"
#include "platform/gameservices/IGameServices.h"

namespace Korvane {
namespace {

constexpr std::size_t SaltLength = 40;

bool IsSalt(std::string_view text) {
    return text.size() == SaltLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

void SaveSalts::Describe(Fields<SaveSalts>& fields) {
    fields.Require("filenameSalt", &SaveSalts::filenameSalt).Require("passwordSalt", &SaveSalts::passwordSalt);
}

void SaveSalts::OnLoaded() {
    if (!IsSalt(filenameSalt) || !IsSalt(passwordSalt)) throw InvalidData("a salt is 40 lower-case hexadecimal digits");
    if (filenameSalt == passwordSalt) throw InvalidData("with equal salts a file's name would be its password");
}

SaveFileSettings SaveSalts::FileOf(const std::string& identity) const {
    return {.path = Crypto::ToSHA1Hash(identity + filenameSalt),
            .password = Crypto::ToSHA1Hash(identity + passwordSalt)};
}

void SaveStore::PrepareGuestFile() {
    guestFile = salts->FileOf(Service<IDevice>().UniqueIdentifier());
}

void SaveStore::SelectStartFile() {
    const LocalUser& user = Service<IGameServices>().User();
    Select(user.authenticated ? salts->FileOf(user.id) : guestFile);
}

void SaveStore::SwitchTo(const std::string& identity) {
    SaveFiles& files = Service<SaveFiles>();
    const SaveFileSettings file = salts->FileOf(identity);
    if (!files.FileExists(file.path) && files.FileExists(guestFile.path)) {
        const std::string guestProgress = files.Open(guestFile).LoadRaw();
        files.Open(file).SaveRaw(guestProgress);
    }
    Select(file);
}

void SaveStore::Select(SaveFileSettings file) {
    settings = std::move(file);
    const std::filesystem::path fullPath = Service<SaveFiles>().Open(*settings).FullPath();
    if (const auto& notify = WorldState<SaveFileListener>().onSelected) notify(fullPath);
}

SaveFile* SaveStore::File(std::string_view key) const {
    if (settings) return &Service<SaveFiles>().Open(*settings);
    Log::Error("'{}' was used before a save file was selected", key);
    return nullptr;
}

}  // namespace Korvane
