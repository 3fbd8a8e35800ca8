#include "platform/device/DeviceIdentifier.h"

#include "platform/crypto/Crypto.h"
#include "platform/storage/ValueFile.h"

namespace Korvane {
namespace {

constexpr std::size_t IdentifierBytes = 16;
constexpr std::string_view IdentifierKey = "id";
/// With one digit changed the file would still be good JSON, so it also holds the identifier's digest.
constexpr std::string_view DigestKey = "digest";

/// Nothing when the file is missing or damaged; a damaged one is set aside.
std::optional<std::string> ReadIdentifier(ValueFile& file) {
    if (file.All().empty()) return std::nullopt;
    if (std::optional<std::string> identifier = file.Load<std::string>(IdentifierKey)) {
        const std::string digest = Crypto::ToSHA1Hash(*identifier);
        // A start that was cut short may not have got as far as the digest.
        if (file.Load(DigestKey, digest) == digest) return identifier;
    }
    SetAside(file.FullPath());
    return std::nullopt;
}

}  // namespace

std::string LoadOrMakeIdentifier(const std::filesystem::path& dataFolder) {
    ValueFile original(dataFolder / "device.json");
    ValueFile backup(dataFolder / "device-backup.json");
    const std::optional<std::string> spare = ReadIdentifier(backup);
    std::string identifier =
        ReadIdentifier(original).value_or(spare.value_or(Crypto::ToHex(Crypto::RandomBytes(IdentifierBytes))));
    if (spare && spare != identifier) SetAside(backup.FullPath());

    for (ValueFile* file : {&original, &backup}) {
        file->Save(IdentifierKey, identifier);
        file->Save(DigestKey, Crypto::ToSHA1Hash(identifier));
    }
    return identifier;
}

}  // namespace Korvane
