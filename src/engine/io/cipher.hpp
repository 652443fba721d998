#pragma once

#include <string>
#include <string_view>

namespace engine {

/// AES-256-CBC with PKCS#7 padding. The key is SHA-256 of `key_text`, the IV the first 16 bytes of SHA-256 of that key.
std::string encipher(std::string_view plain, std::string_view key_text);

/// The standard alphabet, padded, on one line.
std::string base64(std::string_view bytes);

}  // namespace engine
