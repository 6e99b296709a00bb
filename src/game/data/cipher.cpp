/*
 * Turns text into base64 of an IV followed by AES ciphertext, and back again. The key is derived
 * once, in the constructor, and both directions go through `runAes`. Input that cannot be read
 * gives an empty result, while a failure to derive the key or to get random bytes throws.
 */
#include "game/data/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<unsigned char>;
using ByteView = std::span<const unsigned char>;

// The salt and the rounds both shape the key, so changing either makes existing saves unreadable.
constexpr std::string_view salt = "velmo-saves";
constexpr int keyDerivationRounds = 10'000;
constexpr std::size_t blockSize = 16;

// The values are those that OpenSSL expects for its direction argument.
enum class Direction { decipher = 0, encipher = 1 };

ByteView bytesOf(std::string_view text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

int lengthOf(const auto& buffer)
{
    return static_cast<int>(buffer.size());
}

std::optional<Bytes> runAes(Direction direction, ByteView key, ByteView iv, ByteView input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, in a buffer of
    // 36.
    Bytes output(input.size() + blockSize);
    int body = 0;
    int tail = 0;
    // The last call writes after what the update wrote. When deciphering, it is also the one that
    // fails on wrong padding.
    if (EVP_CipherInit(context.get(), EVP_aes_256_cbc(), key.data(), iv.data(), static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), lengthOf(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

std::string toBase64(ByteView bytes)
{
    // Base64 takes 4 characters for every 3 bytes, and OpenSSL adds a closing zero that the
    // returned length leaves out. 48 bytes give 64 characters, in a buffer of 112.
    Bytes text(bytes.size() * 2 + blockSize);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), lengthOf(bytes));
    return {text.begin(), text.begin() + length};
}

std::optional<Bytes> fromBase64(const std::string& text)
{
    Bytes bytes(text.size());
    // OpenSSL decodes the padding too, as zeros.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // 32 bytes are stored as 44 characters ending in one "=". They decode to 33 bytes, and taking
    // off the padding gives 32 again. Malformed text returns -1, which stays negative.
    const int length = EVP_DecodeBlock(bytes.data(), bytesOf(text).data(), lengthOf(text)) - padding;
    if (length < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

}  // namespace

Cipher::Cipher(const std::string& passphrase)
{
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), lengthOf(passphrase), bytesOf(salt).data(), lengthOf(salt),
                          keyDerivationRounds, EVP_sha256(), lengthOf(key), key.data()) != 1)
        throw std::runtime_error("the key of the saves cannot be derived");
}

std::string Cipher::encipher(const std::string& plain) const
{
    // Starts as the IV alone, and the ciphertext is appended once it has been made with it. A
    // fresh IV makes the same text come out differently each time.
    Bytes stored(blockSize);
    if (RAND_bytes(stored.data(), lengthOf(stored)) != 1)
        throw std::runtime_error("the system has no random numbers for a save");
    const Bytes ciphertext = runAes(Direction::encipher, key, stored, bytesOf(plain)).value();
    stored.insert(stored.end(), ciphertext.begin(), ciphertext.end());
    return toBase64(stored);
}

std::optional<std::string> Cipher::decipher(const std::string& base64) const
{
    const std::optional<Bytes> stored = fromBase64(base64);
    // Even an empty text is padded to a full block, so a real save is longer than its IV.
    if (!stored || stored->size() <= blockSize)
        return std::nullopt;
    const ByteView all = *stored;
    const std::optional<Bytes> plain = runAes(Direction::decipher, key, all.first(blockSize), all.subspan(blockSize));
    if (!plain)
        return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace game
