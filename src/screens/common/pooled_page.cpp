/*
 * Collects the carousel item of each loaded page, which the layout must have on its root, and
 * starts the carousel.
 */
#include "screens/common/pooled_page.h"

#include "player/helpers/general_method.h"

void FillCarousel(Carousel::Carousel& carousel, int count, const std::string& pageLayout, int firstPage) {
    std::vector<Ref<Carousel::CarouselItem>> pages;
    for (const Ref<Node>& page : Obrim::XMainGeneralMethod::LoadMainPrefabs(count, pageLayout)) {
        pages.push_back(page->Get<Carousel::CarouselItem>());
    }
    carousel.Init(firstPage, pages);
}
