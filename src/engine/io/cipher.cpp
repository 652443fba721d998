/*
 * Encrypts text through OpenSSL's EVP interface and writes bytes as base64 text. Both functions
 * first size the output for the worst case, then cut it to the length OpenSSL reports.
 */
#include "engine/io/cipher.hpp"

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace engine {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* buffer_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Digest sha256(const unsigned char* bytes, std::size_t count) {
    Digest digest{};
    SHA256(bytes, count, digest.data());
    return digest;
}

}  // namespace

std::string encipher(std::string_view plain, std::string_view key_text) {
    const Digest key = sha256(bytes_of(key_text), key_text.size());
    // Key and IV both derive from `key_text` alone, so equal inputs give equal output and a reader
    // needs no separate IV.
    const Digest iv = sha256(key.data(), key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding always adds 1 to 16 bytes, so 16 bytes of input become 32; the spare room covers
    // that.
    std::string result(plain.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) ||
        !EVP_EncryptUpdate(context.get(), buffer_of(result), &body, bytes_of(plain), static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(context.get(), buffer_of(result) + body, &tail)) {
        throw std::runtime_error("the cipher is not available");
    }
    result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return result;
}

std::string base64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the closing zero that
    // EVP_EncodeBlock writes: 4 bytes need 6 / 3 * 4 + 1 = 9, later cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(buffer_of(text), bytes_of(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace engine
