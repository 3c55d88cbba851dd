// The input is a text, as a table or another player may bring it. It is translated, formatted and laid out.

#include <algorithm>

#include "data/cfg_mgr.h"
#include "engine/platform/application.h"
#include "framework/text/translator.h"
#include "fuzz/fuzzing.h"
#include "ui/text/texts.h"

namespace {

class TextFuzzer {
public:
    TextFuzzer() {
        CfgMgr::SupplyTranslator();
        mCanvas->Add<Canvas>();
    }

    void Run(const std::string& text) {
        // A label without limits, and one that has to wrap, shrink and cut.
        for (const Vec2 size : {Vec2(0), Vec2(300, 90)}) {
            const Ref<Texts> label = Node::Create("label", mCanvas.Get())->Add<Texts>();
            label->GetNode().SetSize(size);
            Show(*label, LM::Format(text, text, 7));
            Show(*label, Text::Literal(text));
            if (std::ranges::any_of(label->Layout().characters, &Engine::TextCharacter::isSpaceTag)) {
                Fuzzing::Fail("a player's text was read as markup");
            }
            label->GetNode().DestroyAtOnce();
        }
    }

private:
    void Show(Texts& label, const std::string& text) {
        label.SetText(text);
        mApplication.Step();
        label.ShownText();
        label.PreferredHeight();
        label.OnPointerClick({.position = Screen::Bounds().Center()});
    }

    Fuzzing::Sandbox mSandbox;
    Engine::Application mApplication{{.isHeadless = true}};
    Ref<Node> mCanvas = Node::Create("Canvas");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Lasting<TextFuzzer>().Run(std::string(Fuzzing::AsBytes(data, size)));
    return 0;
}
