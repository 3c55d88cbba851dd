#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Obrim {

// Makes random strings.
class RandomOperate {
public:
    // From the 18 characters of a device id. The id is the account's only credential, so these come from the operating
    // system's random source and not from the clock.
    std::string GenerateCheckCode(int codeCount);
    std::string GenerateCheckCodeNum(int codeCount);

    // Picks from a comma-separated list, never its last part and never the same part twice running. Throws
    // std::invalid_argument when the list is too short for that.
    static std::string GetRandomCode(std::string_view allChar, int CodeCount);
    // From minNum up to but without maxNum. Throws std::invalid_argument when minNum is the greater.
    static int GetRandomInt(int minNum, int maxNum);

private:
    // Keeps apart the codes that one object makes within one tick of the clock.
    int rep = 0;
};

}  // namespace Obrim
