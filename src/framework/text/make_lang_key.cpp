/*
 * Derives a translation key from a label's text as the label is created, then either translates
 * the label or collects the pair. "New game" has the key "NEW_GAME".
 */
#include "framework/text/make_lang_key.h"

#include <utf8.h>

#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"

REGISTER_COMPONENT(MakeLangKey);

std::string MakeLangKey::DeriveKey(std::string_view text) {
    constexpr size_t KLongestKey = 20;

    size_t start = 0;
    for (const char blank : {' ', '\t', '\n'}) start = text.find_first_not_of(blank, start);
    if (start == std::string_view::npos || (text[start] >= '0' && text[start] <= '9')) return "";

    // Cut as code points, after the case mapping that may lengthen the text, so no character is
    // split between its bytes.
    const std::u32string key = utf8::utf8to32(ReplaceAll(ToUpper(text), " ", "_"));
    return utf8::utf32to8(key.substr(0, KLongestKey));
}

void MakeLangKey::OnCreated() {
    const Ref<Text> label = GetNode().Get<Text>();
    const std::string key = label ? DeriveKey(label->GetText()) : "";
    if (key.empty()) return;
    if (sIsMake) return Collect(key, label->GetText());
    label->SetText(Obrim::Translator::Get(key, label->GetText()));
}

void MakeLangKey::Collect(const std::string& key, const std::string& text) {
    // The first text of a key is kept. Another text with the same key, such as one that differs
    // only after 20 characters, is logged and not written.
    const auto [entry, isNew] = sDict->emplace(key, text);
    if (!isNew) {
        if (entry->second != text) XDebug::LogError(key);
        return;
    }
    *sOutput += Format("\n{0}\t{1}\t{2}", sIndex, key, text);

    const std::filesystem::path file = Engine::PrivateFolder() / "MakeLangKey.txt";
    XDebug::Log("Save to " + file.string());
    if (!Engine::WriteFileAtomically(file, *sOutput)) XDebug::LogError("Cannot write " + file.string());
}
