/*
 * Wraps OpenSSL's ciphers, digests, random bytes and Base64 for data held in strings. Encrypt and
 * Decrypt share RunAes, Verify repeats Sign and compares, and ToSHA1Hash writes its digest through
 * ToHex. Input that cannot be decrypted or decoded gives an empty optional, while a failing digest
 * or random source goes to `Log::Fatal`.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/core/Log.h"

namespace Korvane::Crypto {

namespace {

constexpr std::size_t Base64GroupBytes = 3;
constexpr std::size_t Base64GroupLetters = 4;

// The values are those that `EVP_CipherInit_ex` expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* Out(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

int Size(std::string_view data) {
    return static_cast<int>(data.size());
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    // OpenSSL gets bare pointers to the key and the IV and would read past the end of shorter
    // ones.
    if (key.size() != AesKeySize || iv.size() != AesBlockSize) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one more block is always room enough. An input of 20 bytes
    // gets a buffer of 36 and encrypts to 32, which the resize below cuts it to.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) &&
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string ToSHA1Hash(std::string_view data) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!EVP_Digest(data.data(), data.size(), Out(digest), nullptr, EVP_sha1(), nullptr)) {
        Log::Fatal("SHA-1 is not available");
    }
    return ToHex(digest);
}

std::string Sign(std::string_view data, std::string_view key) {
    std::string signature(SignatureSize, '\0');
    if (!HMAC(EVP_sha256(), key.data(), Size(key), In(data), data.size(), Out(signature), nullptr)) {
        Log::Fatal("HMAC-SHA-256 is not available");
    }
    return signature;
}

bool Verify(std::string_view data, std::string_view key, std::string_view signature) {
    // The size check comes first because the comparison reads 32 bytes from both sides.
    // `CRYPTO_memcmp` takes the same time wherever the first difference lies.
    return signature.size() == SignatureSize &&
           CRYPTO_memcmp(Sign(data, key).data(), signature.data(), SignatureSize) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Size(bytes)) != 1) Log::Fatal("The system has no source of random numbers");
    return bytes;
}

std::string ToHex(std::string_view data) {
    std::string text;
    // As a signed `char`, a byte from 0x80 up would be formatted as a negative number.
    for (const unsigned char byte : data) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view data) {
    // Rounds up to whole groups: 4 bytes make 2 groups and so 8 letters. The extra byte below is
    // for the zero that `EVP_EncodeBlock` writes at the end but leaves out of its result.
    const std::size_t groups = (data.size() + Base64GroupBytes - 1) / Base64GroupBytes;
    std::string text(groups * Base64GroupLetters + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Size(data)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    std::string data(text.size(), '\0');
    int body = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    // Only a negative result is an error; `EVP_DecodeUpdate` returns 0 when it has reached the end
    // of the data.
    const bool done = EVP_DecodeUpdate(context.get(), Out(data), &body, In(text), Size(text)) >= 0 &&
                      EVP_DecodeFinal(context.get(), Out(data) + body, &tail) >= 0;
    if (!done) return std::nullopt;
    data.resize(body + tail);
    return data;
}

}  // namespace Korvane::Crypto
