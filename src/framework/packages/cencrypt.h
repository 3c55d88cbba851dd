#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The scrambler of resource packages. It keeps the curious out and protects nothing; scrambling twice gives the input.
namespace Obrim::CEncrypt {

inline constexpr size_t KKeyLength = 26;
using Key = std::array<int32_t, KKeyLength>;

// Both hold the settings "PackageKey0" to "PackageKey25", as they were at the first use.
const Key& GAMESERVER_TO_CLIENT_KEY();
const Key& CLIENT_TO_GAMESERVER_KEY();

// Changes `len` bytes from `offset` on, starting at that entry of the key.
void Encoding(std::string& buff, size_t offset, const Key& key, size_t keyoffset, std::ptrdiff_t len);
void Decoding(std::string& buff, size_t offset, const Key& key, size_t keyoffset, std::ptrdiff_t len);

std::string EncryptBytes(std::string buff);
std::string DecryptBytes(std::string buff);

}  // namespace Obrim::CEncrypt
