#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/engine.h"

// Put on a label, it replaces the label's text by the translation of a key derived from that text. In collecting mode
// it writes the keys and their texts to "MakeLangKey.txt" instead, for the translators.
class MakeLangKey final : public Component {
public:
    static inline PerRun<bool> sIsMake{false};

    // Upper case with "_" for blanks, at most 20 characters; empty for a text that is blank or starts with a digit.
    static std::string DeriveKey(std::string_view text);

private:
    void OnCreated() override;
    static void Collect(const std::string& key, const std::string& text);

    static constexpr int sIndex = 0;
    static inline PerRun<std::string> sOutput;
    static inline PerRun<std::map<std::string, std::string>> sDict;
};
