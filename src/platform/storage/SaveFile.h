#pragma once

#include "platform/storage/ValueFile.h"

namespace Korvane {

/// Values under a password. On disk: a format mark, a fresh IV, the AES-256 cipher text and a signature of all three,
/// so that a changed byte and a wrong password both make the file unreadable.
class SaveFile : public ValueFile {
public:
    /// The password is not stretched: pass a digest, not something that a person made up.
    SaveFile(std::filesystem::path file, std::string filePassword);

    bool HasPassword(std::string_view candidate) const { return password == candidate; }

private:
    std::string Seal(std::string content) const override;
    std::optional<std::string> Unseal(std::string_view bytes) const override;

    std::string password;
    std::string cipherKey;
    std::string signingKey;
};

}  // namespace Korvane
