#pragma once

#include <optional>
#include <string>
#include <string_view>

// Binary data travels in `std::string`.
namespace Korvane::Crypto {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;
inline constexpr std::size_t SignatureSize = 32;

/// AES-256 in CBC mode with PKCS7 padding. Nothing when the key or the IV has the wrong size.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing also when the length or the padding is wrong. A result is no proof that the key was right.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// The SHA-1 digest as 40 lower-case hexadecimal digits.
std::string ToSHA1Hash(std::string_view data);
/// HMAC-SHA-256.
std::string Sign(std::string_view data, std::string_view key);
bool Verify(std::string_view data, std::string_view key, std::string_view signature);

/// From the system's generator, whatever the world's seed.
std::string RandomBytes(std::size_t count);

/// In lower case.
std::string ToHex(std::string_view data);
std::string ToBase64(std::string_view data);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Korvane::Crypto
