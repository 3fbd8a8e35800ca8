/*
 * Seals the text of a value file with a password and opens it again. `Seal` encrypts first and
 * then signs mark, IV and cipher text together; `Unseal` checks that signature before it decrypts
 * anything.
 */
#include "platform/storage/SaveFile.h"

#include "platform/crypto/Crypto.h"

namespace Korvane {

namespace {

constexpr std::string_view FormatMark = "KVS1";
constexpr std::size_t HeaderSize = FormatMark.size() + Crypto::AesBlockSize;

}  // namespace

// Each key is a signature of its own label, so encrypting and signing use different keys. They
// read the member `password`, which is declared before them and so already holds the text moved
// out of `filePassword`.
SaveFile::SaveFile(std::filesystem::path file, std::string filePassword)
    : ValueFile(std::move(file)),
      password(std::move(filePassword)),
      cipherKey(Crypto::Sign("cipher", password)),
      signingKey(Crypto::Sign("signature", password)) {}

std::string SaveFile::Seal(std::string content) const {
    const std::string iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    const std::string body = std::string(FormatMark) + iv + Crypto::Encrypt(content, cipherKey, iv).value();
    return body + Crypto::Sign(body, signingKey);
}

std::optional<std::string> SaveFile::Unseal(std::string_view bytes) const {
    // The length check must precede the subtraction below, which would wrap around for input
    // shorter than a signature.
    if (!bytes.starts_with(FormatMark) || bytes.size() < HeaderSize + Crypto::SignatureSize) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - Crypto::SignatureSize);
    if (!Crypto::Verify(body, signingKey, bytes.substr(body.size()))) return std::nullopt;
    return Crypto::Decrypt(body.substr(HeaderSize), cipherKey, body.substr(FormatMark.size(), Crypto::AesBlockSize));
}

}  // namespace Korvane
