/*
 * Turns a node's anchors, pivot, offset, rotation and scale into its place in the world, and back
 * again. Position, rotation and scale are lazy: a setter stores the local value and marks the
 * subtree stale through InvalidateTransform, and LocalToWorld rebuilds the matrix when it is next
 * read, ancestors first. Size is eager: UpdateRect works it out at once and passes a change down
 * to the children, whose anchors are shares of it.
 */
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/node.h"

namespace Engine {
namespace {

// About z first, then x, then y.
Mat4 RotationMatrix(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

// Has to use the same axis order as RotationMatrix. The angles may differ from those put in while
// meaning the same rotation: x = 120 comes back as 60, with y and z turned by 180.
Vec3 RotationAngles(const Mat4& rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(rotation, angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

}  // namespace

// Measured from the parent's pivot. With a parent 200 by 100, its pivot at 0.5 and both anchors at
// (1, 1), the result is (100, 50).
Vec2 Node::AnchorPoint() const {
    if (!mParent) return Vec2(0);
    const Vec2 share = mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot;
    return (share - mParent->mPivot) * mParent->mSize;
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + mAnchoredPosition, mZ};
}

void Node::SetLocalPosition(Vec3 position) {
    mZ = position.z;
    mAnchoredPosition = Vec2(position) - AnchorPoint();
    InvalidateTransform();
}

void Node::SetLocalX(float x) {
    SetAnchoredPosition({x - AnchorPoint().x, mAnchoredPosition.y});
}

void Node::SetLocalY(float y) {
    SetAnchoredPosition({mAnchoredPosition.x, y - AnchorPoint().y});
}

void Node::SetLocalScale(Vec3 scale) {
    mScale = scale;
    InvalidateTransform();
}

void Node::SetLocalRotation(Vec3 degrees) {
    mRotation = degrees;
    InvalidateTransform();
}

Vec3 Node::Position() const {
    return LocalToWorld()[3];
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

Vec3 Node::WorldScale() const {
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

Vec3 Node::WorldRotation() const {
    const Vec3 above = mParent ? mParent->WorldRotation() : Vec3(0);
    // Without rotation above, the angles come back just as they were set, so 270 stays 270.
    return above == Vec3(0) ? mRotation : RotationAngles(RotationMatrix(above) * RotationMatrix(mRotation));
}

void Node::SetWorldRotation(Vec3 degrees) {
    const Vec3 above = mParent ? mParent->WorldRotation() : Vec3(0);
    // The transpose of a pure rotation is its inverse, so this takes the parent's rotation off the
    // left.
    SetLocalRotation(
        above == Vec3(0) ? degrees : RotationAngles(glm::transpose(RotationMatrix(above)) * RotationMatrix(degrees)));
}

const Mat4& Node::LocalToWorld() const {
    if (std::exchange(mIsTransformStale, false)) {
        Mat4 local = mRotation == Vec3(0) ? Mat4(1) : RotationMatrix(mRotation);
        // Scaling the columns makes a point be scaled first, then rotated, then moved.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= mScale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        mLocalToWorld = mParent ? mParent->LocalToWorld() * local : local;
    }
    return mLocalToWorld;
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return LocalToWorld() * Vec4(localPoint, 1);
}

// Undoes one level after another instead of inverting the matrix, which a scale of 0 would not allow.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    Vec3 point = (mParent ? mParent->ToLocal(worldPoint) : worldPoint) - LocalPosition();
    if (mRotation != Vec3(0)) point = glm::transpose(RotationMatrix(mRotation)) * Vec4(point, 0);
    // An axis scaled to 0 has lost its coordinate, so 0 stands for it instead of a division by
    // zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = mScale[axis] == 0 ? 0 : point[axis] / mScale[axis];
    return point;
}

// A node is never fresh below a stale one, so the walk can stop at the first that is already stale.
void Node::InvalidateTransform() {
    if (std::exchange(mIsTransformStale, true)) return;
    TreeChanges::NotePlacement();
    for (const auto& child : mChildren) child->InvalidateTransform();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    UpdateRect();
}

void Node::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    // AnchorPoint reads the pivot for this node and for its children, so all of them move, though
    // no size changes.
    InvalidateTransform();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == mAnchoredPosition) return;
    mAnchoredPosition = position;
    InvalidateTransform();
}

void Node::SetSize(Vec2 size) {
    // Solves the sum in UpdateRect for the delta: 150 wide in a parent of 200 with anchors 0 to 1
    // gives -50.
    SetSizeDelta(mParent ? size - (mAnchorMax - mAnchorMin) * mParent->mSize : size);
}

void Node::SetSizeDelta(Vec2 delta) {
    if (delta == mSizeDelta) return;
    mSizeDelta = delta;
    UpdateRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new mSizeDelta, so the size goes first. Offsets 10 and -20 give a delta of -30
    // and, with the pivot at 0.5, a position of -5.
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

void Node::UpdateRect() {
    // Comes before the early return, since new anchors can move a node without resizing it.
    InvalidateTransform();
    const Vec2 size = mParent ? (mAnchorMax - mAnchorMin) * mParent->mSize + mSizeDelta : mSizeDelta;
    if (size == mSize) return;
    // Stored before the calls below, because the children compute their own size from it.
    mSize = size;
    for (const auto& component : mComponents) component->OnResized();
    if (mParent) mParent->NoteChildrenChanged();
    for (const auto& child : mChildren) child->UpdateRect();
}

}  // namespace Engine
