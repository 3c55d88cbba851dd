/*
 * Lays pages out in a row or column and moves them all together, enlarging the one nearest the
 * centre. A drag shifts them frame by frame; its release starts Glide, which slows down and then
 * hands over to Snap to centre the nearest page. In a record, lastpostion is where a move starts
 * and postion is where it ends, and the two are equal at rest. NowItemID holds the current page.
 * Pages are told of changes through their CarouselItem, and may replace the whole list in answer.
 */
#include "ui/lists/carousel.h"

#include <algorithm>

#include "framework/debug/xdebug.h"
#include "framework/math/xmath.h"

namespace Carousel {
namespace {

constexpr float KLongestStep = 60;
constexpr float KGlideSeconds = 0.35f;
constexpr float KSlowestGlide = 0.5f;
constexpr float KSnapSeconds = 0.35f;

float DistanceFromCentre(Vec2 position) {
    return Obrim::XMath::FastDistanceV2(position, Vec2(0));
}

// From 0 to 1 as the time does, and beyond 1 on the way when there is an overshoot.
float BackEaseOut(float time, float overshoot) {
    // The clamp makes any time past the end give exactly 1. With an overshoot of 1.7, half the
    // time already gives 1.0875.
    const float left = std::clamp(time, 0.0f, 1.0f) - 1;
    return left * left * ((overshoot + 1) * left + overshoot) + 1;
}

void Centre(Node& node) {
    // With anchors and pivot in the middle, an anchored position of zero is the centre, which the
    // distance and scale calculations rely on.
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
    node.SetAnchoredPosition(Vec2(0));
}

}  // namespace

REGISTER_WIDGET(Carousel);

void Carousel::ListFields(Fields& fields) {
    // Set before the fields are read, so the node's own size is the default that a layout can
    // override.
    ScrollSize = GetNode().Size();
    fields.Optional(NAMED(Content, ScrollSize, Margin, SlideCoefficient, PicthScale, AdapterScale));
    fields.Optional(NAMED(mEaseOutParam, IsAutoInit, FullPageMode));
    fields.Choice("SlideType", SlideType, {{"Horizontal", FSlideType::Horizontal}, {"Vertical", FSlideType::Vertical}});
    if (!Content) {
        Content = Node::Create("Content", &GetNode());
        Content->SetAsFirstSibling();
    }
    GetNode().GetOrAdd<TapArea>();
}

void Carousel::OnFirstFrame() {
    if (IsAutoInit) InitDefault(0);
}

// Its tasks end with it, and the pages must not be found half way when it is shown again.
void Carousel::OnHidden() {
    isScroll = false;
    // JumpTo follows the node of each record, so it is left out when one of them is gone.
    if (ScollList.empty() || !std::ranges::all_of(ScollList, &FScollObject::rectTransform)) return;
    JumpTo(NowItemID);
}

// ---- The pages

FScollObject Carousel::RecordOf(Node& page, int pageID) {
    return {.rectTransform = &page, .countID = pageID, .item = page.Get<CarouselItem>()};
}

void Carousel::Replace(int defaultID, std::vector<FScollObject> records) {
    ClearFor(records);
    const int lastID = static_cast<int>(records.size()) - 1;
    // Of three pages, 7 becomes 2 and -1 becomes 0. Without pages this yields -1, which LayOut
    // never uses because it returns first.
    LayOut(std::min(std::max(defaultID, 0), lastID), std::move(records));
    XDebug::LogWarning("Carousel Inited");
}

void Carousel::InitDefault(int defultID) {
    std::vector<FScollObject> records;
    for (const Ref<Node>& child : Content->Children()) {
        // The pages are numbered from 0 in the order of the children.
        records.push_back(RecordOf(*child, static_cast<int>(records.size())));
    }
    LayOut(defultID, std::move(records));
}

void Carousel::ClearFor(const std::vector<FScollObject>& comingPages) {
    StopAllTasks();
    const auto isComing = [&](const Ref<Node>& node) {
        return std::ranges::find(comingPages, node, &FScollObject::rectTransform) != comingPages.end();
    };
    while (!ScollList.empty()) {
        const FScollObject page = ScollList.back();
        // The record leaves the list before its page is called, so a page that calls back does not
        // meet its own old entry.
        ScollList.pop_back();
        if (page.item) page.item->ShowContent(false);
        // A page that is also among the coming ones keeps its node.
        if (page.rectTransform && !isComing(page.rectTransform)) page.rectTransform->DestroyAtOnce();
    }
    for (const Ref<Node>& child : Content->Children()) {
        if (isComing(child)) continue;
        // An active root would be drawn over the whole interface.
        child->SetActive(false);
        child->SetParent(nullptr, TKeep::ELocal);
    }
    Centre(*Content);
}

void Carousel::LayOut(int defaultID, std::vector<FScollObject> records) {
    Centre(*Content);
    // Columns grow downwards: with a page size of 300 by 200, a row lies at x 0, 300, 600 and a
    // column at y 0, -200, -400.
    const Vec2 step = OnAxis({PageSize().x, -PageSize().y});
    Vec2 position(0);
    for (FScollObject& record : records) {
        Node& page = *record.rectTransform;
        page.SetParent(Content, TKeep::ELocal);
        if (record.item) record.item->OnScrollInit(*this, record.countID);
        Centre(page);
        page.SetSize(ScrollSize);
        // Comes after Centre, which would reset the position to zero.
        Place(page, position);
        record.postion = record.lastpostion = position;
        position += step;
    }
    ScollList = std::move(records);
    if (ScollList.empty()) return;
    // No page is current yet, so the first move counts as a change even to page 0.
    NowItemID = -1;
    MoveToItemAtOnce(defaultID);
}

Vec2 Carousel::OnAxis(Vec2 vector) const {
    return SlideType == FSlideType::Horizontal ? Vec2(vector.x, 0) : Vec2(0, vector.y);
}

void Carousel::Place(Node& page, Vec2 position) const {
    page.SetAnchoredPosition(position);
    sizeUpdata(page);
}

void Carousel::sizeUpdata(Node& page) const {
    // At least 1, since the next line divides by it. With a PicthScale of 0.2 and an AdapterScale
    // of 1, a page has scale 1.2 in the centre, 1.1 half a page away, and 1 from a whole page on.
    const float unit = std::max(glm::length(OnAxis(PageSize())), 1.0f);
    const float nearness = 1 - std::min(DistanceFromCentre(page.AnchoredPosition()) / unit, 1.0f);
    const float scale = (1 + nearness * PicthScale) * AdapterScale;
    page.SetLocalScale({scale, scale, 1});
}

int Carousel::NearestID() const {
    const auto distance = [](const FScollObject& page) {
        return DistanceFromCentre(page.rectTransform->AnchoredPosition());
    };
    // The list must not be empty. Of two pages equally near, the earlier one wins.
    return std::ranges::min_element(ScollList, {}, distance)->countID;
}

// Over a copy, since a page may make its screen replace them all.
void Carousel::TellPages(bool pageChanged) {
    for (const FScollObject& page : std::vector(ScollList)) {
        if (page.item) page.item->OnNowItemChanged(*this, NowItemID, pageChanged);
    }
}

// ---- The gesture

void Carousel::OnBeginDrag(const PointerEvent&) {
    if (!isScroll) OnScrollDown();
}

void Carousel::OnEndDrag(const PointerEvent&) {
    if (isScroll) OnScrollUp();
}

void Carousel::OnScrollDown() {
    isScroll = true;
    // Ends a running glide or snap, which would otherwise go on placing the pages against the
    // finger.
    StopAllTasks();
    moveVector = Vec2(0);
}

void Carousel::OnScrollUp() {
    isScroll = false;
    // Zero marks that there is no earlier pointer position, so the next drag does not begin with a
    // leap from here. moveVector is kept, as Glide starts from it.
    mouseVector = Vec2(0);
    StartTask(Glide());
}

void Carousel::MouseMove() {
    const Vec2 last = std::exchange(mouseVector, Input::PointerPosition());
    moveVector = last == Vec2(0) ? Vec2(0) : OnAxis(mouseVector - last);
}

void Carousel::PostionScrollItem(Vec2 shift) {
    for (const FScollObject& page : ScollList) Place(*page.rectTransform, page.lastpostion + shift);
}

void Carousel::OnTick() {
    if (!isScroll) return;
    // A touch gives its own movement; otherwise the last moveVector stands.
    if (Input::TouchCount() > 0) moveVector = OnAxis(Input::GetTouch().delta);
    MoveScrollItem(moveVector);
}

void Carousel::MoveScrollItem(Vec2 movement) {
    if (movement == Vec2(0) || ScollList.empty()) return;
    movement = glm::clamp(movement, -KLongestStep, KLongestStep);
    // A higher SlideCoefficient makes the pages follow less: 0.5 gives a factor of about 1.2, and
    // 1 gives about 0.2.
    const float following = 2 * (1.1f - SlideCoefficient) + Time::Delta();
    for (const FScollObject& page : ScollList) {
        Place(*page.rectTransform, page.rectTransform->AnchoredPosition() + movement * following);
    }
    const int nearestID = NearestID();
    // NowItemID is already the new one when the pages hear of it, and they hear only when it
    // changes.
    if (std::exchange(NowItemID, nearestID) != nearestID) TellPages(true);
}

Task Carousel::Glide() {
    const float lossPerFrame = SlideCoefficient * 0.15f + 0.1f;
    float elapsed = 0;
    // The list is checked on each round because a page told of a change may have emptied it.
    while (!ScollList.empty() && DistanceFromCentre(moveVector) >= KSlowestGlide && elapsed < KGlideSeconds) {
        MoveScrollItem(moveVector);
        // With a SlideCoefficient of 0.5 each frame loses 0.175, so 20 becomes 16.5. The limit of
        // 1 keeps the movement from turning round.
        moveVector *= 1 - std::min(lossPerFrame, 1.0f);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (!ScollList.empty()) MoveToItemID(NearestID());
}

// ---- Moving to a page

void Carousel::MoveToItemID(int pageID) {
    // The animation needs frames on an active node, so a hidden carousel jumps instead.
    if (ScollList.empty() || !GetNode().IsActiveInHierarchy()) return MoveToItemAtOnce(pageID);
    // Two snaps at once would both place the pages.
    mMove.Stop();
    mMove = StartTask(Snap(pageID));
}

void Carousel::MoveToItemAtOnce(int pageID) {
    if (ScollList.empty()) return;
    mMove.Stop();
    JumpTo(pageID);
    FinishMove(pageID);
}

void Carousel::JumpTo(int pageID) {
    // Moves the pages without telling them, which is why OnHidden can use it alone.
    AimAt(pageID);
    PlaceOnTheWay(1);
    for (FScollObject& page : ScollList) page.lastpostion = page.postion;
}

const FScollObject& Carousel::RecordFor(int pageID) const {
    // Searched from the back, so the last of several equal IDs wins; an unknown ID gives the first
    // page. The list must not be empty.
    const auto found = std::ranges::find(ScollList.rbegin(), ScollList.rend(), pageID, &FScollObject::countID);
    return found == ScollList.rend() ? ScollList.front() : *found;
}

// A move starts from where the pages are, so one that cuts another short still ends with its page in the centre.
void Carousel::AimAt(int pageID) {
    // With pages at -300, 0 and 300, aiming at the third shifts all by -300, to -600, -300 and 0.
    const Vec2 shift = -RecordFor(pageID).rectTransform->AnchoredPosition();
    for (FScollObject& page : ScollList) {
        page.lastpostion = page.rectTransform->AnchoredPosition();
        page.postion = page.lastpostion + shift;
    }
}

void Carousel::PlaceOnTheWay(float progress) {
    for (const FScollObject& page : ScollList) {
        // A progress beyond 1 carries the pages past their goal, which makes the overshoot
        // visible.
        Place(*page.rectTransform, glm::mix(page.lastpostion, page.postion, progress));
    }
}

float Carousel::getProgress(float timeScale) const {
    return BackEaseOut(timeScale, mEaseOutParam);
}

Task Carousel::Snap(int pageID) {
    AimAt(pageID);
    // The last round always passes the full time, where the progress is exactly 1, so the pages
    // end on their goals.
    for (float elapsed = 0; elapsed <= KSnapSeconds;) {
        elapsed += Time::Delta();
        PlaceOnTheWay(getProgress(elapsed / KSnapSeconds));
        co_await NextFrame();
    }
    FinishMove(pageID);
}

void Carousel::FinishMove(int pageID) {
    for (FScollObject& page : ScollList) page.lastpostion = page.postion;
    // A copy, because OnScrollPitch may lead to the list being replaced.
    const FScollObject target = RecordFor(pageID);
    if (target.countID != NowItemID && target.item) target.item->OnScrollPitch();
    const bool pageChanged = std::exchange(NowItemID, pageID) != pageID;
    if (FullPageMode) TellPages(pageChanged);
}

}  // namespace Carousel
