#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

/// AES-256-CBC under a key derived from the save passphrase. Its output is base64 of a fresh IV and the ciphertext.
class Cipher {
public:
    explicit Cipher(const std::string& passphrase);

    std::string encipher(const std::string& plain) const;
    /// Nothing for text that is damaged or was enciphered under another passphrase, as far as the padding can tell.
    std::optional<std::string> decipher(const std::string& base64) const;

private:
    std::array<unsigned char, 32> key{};
};

}  // namespace game
