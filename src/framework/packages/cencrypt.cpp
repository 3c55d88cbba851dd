/*
 * XORs package bytes with a repeating key, which is read from the settings at first use and then
 * kept. EncryptBytes and DecryptBytes both run over a whole buffer from key entry 0. XOR undoes
 * itself and both key functions give the same key, so each of the two reverses the other.
 */
#include "framework/packages/cencrypt.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/storage.h"

namespace Obrim::CEncrypt {
namespace {

constexpr Key KDefaultKey{83,  201, 14,  167, 92,  245, 39, 118, 210, 7,   153, 68, 229,
                          101, 26,  190, 55,  142, 251, 77, 172, 33,  216, 129, 10, 96};

Engine::PerRun<std::optional<Key>> sStoredKey;

const Key& StoredKey() {
    if (!*sStoredKey) {
        Key& key = sStoredKey->emplace();
        for (size_t index = 0; index < KKeyLength; ++index) {
            key[index] = Engine::Settings::GetInt("PackageKey" + std::to_string(index), KDefaultKey[index]);
        }
    }
    return **sStoredKey;
}

}  // namespace

const Key& GAMESERVER_TO_CLIENT_KEY() {
    return StoredKey();
}

const Key& CLIENT_TO_GAMESERVER_KEY() {
    return StoredKey();
}

void Encoding(std::string& buff, size_t offset, const Key& key, size_t keyoffset, std::ptrdiff_t len) {
    for (std::ptrdiff_t index = 0; index < len; ++index) {
        // Throws std::out_of_range when the range runs past the end; the bytes before that point
        // are changed by then.
        char& byte = buff.at(offset + index);
        // The key wraps round: from keyoffset 24, four bytes take the entries 24, 25, 0 and 1.
        // Only the low eight bits of an entry count, since the cast drops the rest.
        byte = static_cast<char>(byte ^ key[(keyoffset + index) % KKeyLength]);
    }
}

void Decoding(std::string& buff, size_t offset, const Key& key, size_t keyoffset, std::ptrdiff_t len) {
    Encoding(buff, offset, key, keyoffset, len);
}

std::string EncryptBytes(std::string buff) {
    Encoding(buff, 0, GAMESERVER_TO_CLIENT_KEY(), 0, std::ssize(buff));
    return buff;
}

std::string DecryptBytes(std::string buff) {
    Decoding(buff, 0, CLIENT_TO_GAMESERVER_KEY(), 0, std::ssize(buff));
    return buff;
}

}  // namespace Obrim::CEncrypt
