#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// The label of most screens: a Text that also knows inline images and links.
//
//     Costs 50 <quad name=SpriteAtlas/Main/gem size=40 width=1 /> in the <a href=shop>shop</a>
//
// Put what a player wrote through Text::Literal, or turn the label's markup off. To fade it, tween its alpha like any
// graphic's.
class Texts : public Text {
public:
    // Called with the target of the link that was tapped.
    using HrefClickEvent = Handlers<const std::string&>;
    HrefClickEvent onHrefClick;
    // When set, it gives the inline images in place of the built-in resources.
    static inline PerRun<std::function<SpritePtr(const std::string& name)>> funLoadSprite;

    void OnPointerClick(const PointerEvent& event);

protected:
    // Turns the links into blue text, and notes where they are.
    virtual std::string GetOutputText(std::string_view outputText);

private:
    class LinkTaps;

    // Indexes are bytes of the output; the end is one past the link's text.
    struct HrefInfo {
        size_t startIndex = 0;
        size_t endIndex = 0;
        std::string name;
    };

    std::string Rewrite(const std::string& text) override;
    void OnLateTick() override;

    std::string UpdateQuadImage(std::string_view text);
    void ShowImage(std::string_view name, float size);
    void ListenForLinks();
    // One for each line that the link takes, in the label's space.
    std::vector<Rect> BoxesOf(const HrefInfo& link) const;

    std::vector<Ref<Image>> m_ImagesPool;
    std::vector<std::string> mImageNames;  // What each image of the pool was loaded by.
    std::vector<size_t> mImageOffsets;     // Where in the output each shown image stands.
    std::vector<HrefInfo> m_HrefInfos;
};
