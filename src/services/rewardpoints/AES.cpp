/*
 * Encrypts text into Base64 with "@" in place of "+", and undoes the same steps in reverse; a
 * failed step gives an empty optional.
 */
#include "services/rewardpoints/AES.h"

#include <algorithm>

#include "platform/crypto/Crypto.h"

namespace Korvane::AES {

namespace {

const std::string ZeroIv(Crypto::AesBlockSize, '\0');

}  // namespace

std::optional<std::string> AESEncrypt256(std::string_view text, std::string_view key) {
    const std::optional<std::string> cipher = Crypto::Encrypt(text, key, ZeroIv);
    if (!cipher) return std::nullopt;
    std::string encoded = Crypto::ToBase64(*cipher);
    std::ranges::replace(encoded, '+', '@');
    return encoded;
}

std::optional<std::string> AESDecrypt256(std::string text, std::string_view key) {
    // Comes before decoding, because "@" is not in the Base64 alphabet.
    std::ranges::replace(text, '@', '+');
    const std::optional<std::string> cipher = Crypto::FromBase64(text);
    return cipher ? Crypto::Decrypt(*cipher, key, ZeroIv) : std::nullopt;
}

}  // namespace Korvane::AES
