#pragma once

#include <optional>
#include <string>
#include <string_view>

// The partner's text cipher: AES-256-CBC with a zero IV, in Base64 with "@" for "+". Both give nothing when the key is
// not 32 bytes long. It suits this wire format and nothing else: equal texts give equal cipher texts.
namespace Korvane::AES {

std::optional<std::string> AESEncrypt256(std::string_view text, std::string_view key);
std::optional<std::string> AESDecrypt256(std::string text, std::string_view key);

}  // namespace Korvane::AES
