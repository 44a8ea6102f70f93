/*
 * Works out world position, rotation, scale and points by walking the parent chain on request, and
 * turns world-space setters into the local values that give the wanted result under the current
 * parent. No world value is cached, so moving a parent leaves its children's fields alone. Local
 * changes are reported through the owner's MarkRenderChanged. SetParent ties these together: it
 * reads the world values while the old chain still stands, relinks both child lists, solves for
 * new local values and last lets the owner pass its active state on.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/scene_object.h"

namespace engine {
namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
    Vector2 r = RotateDegrees(v.XY(), degrees);
    return {r.x, r.y, v.z};
}

float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

// The setters always store what they are given; only a value that compares equal to the old one
// (the same number, or the other zero) leaves the render version alone, since it covers the
// same ground.
void Transform::SetLocalPosition(Vector3 p) {
    bool same = Same(p, localPosition_);
    localPosition_ = p;
    if (!same) owner_.MarkRenderChanged();
}

void Transform::SetLocalEulerZ(float degrees) {
    bool same = degrees == localEulerZ_;
    localEulerZ_ = degrees;
    if (!same) owner_.MarkRenderChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    bool same = Same(s, localScale_);
    localScale_ = s;
    if (!same) owner_.MarkRenderChanged();
}

void Transform::RefreshCosSin() const {
    cosSinOf_ = localEulerZ_;
    if (localEulerZ_ != 0) {
        cos_ = std::cos(localEulerZ_ * kDegToRad);
        sin_ = std::sin(localEulerZ_ * kDegToRad);
    } else {
        cos_ = 1;
        sin_ = 0;
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // Scale comes first, then rotation, then translation, and the parent applies its own three to
    // the result. With scale (2, 1, 1), 180 degrees and position (5, 0, 0), local (1, 0, 0)
    // becomes (2, 0, 0), then (-2, 0, 0), then (3, 0, 0).
    Vector3 p = RotateZ(scaled, localEulerZ_) + localPosition_;
    return parent_ ? parent_->transform().TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion reaches the root first, so the steps of TransformPoint are undone in reverse
    // order. An axis scaled to 0 cannot be undone and comes back as 0 through SafeDiv.
    Vector3 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
    Vector3 unrotated = RotateZ(p - localPosition_, -localEulerZ_);
    return {SafeDiv(unrotated.x, localScale_.x), SafeDiv(unrotated.y, localScale_.y),
            SafeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    SetLocalPosition(parent_ ? parent_->transform().InverseTransformPoint(worldPosition) : worldPosition);
}

float Transform::eulerZ() const {
    float z = localEulerZ_;
    for (SceneObject* p = parent_; p; p = p->transform().parent_) z += p->transform().localEulerZ_;
    return Wrap360(z);
}

void Transform::SetEulerZ(float worldDegrees) {
    float parentZ = parent_ ? parent_->transform().eulerZ() : 0;
    // Under a parent at 350 degrees, asking for 10 gives 10 - 350 = -340, stored as 20; eulerZ
    // then sums 370 and wraps it to 10.
    SetLocalEulerZ(Wrap360(worldDegrees - parentZ));
}

Vector3 Transform::eulerAngles() const { return {0, 0, eulerZ()}; }
Vector3 Transform::localEulerAngles() const { return {0, 0, Wrap360(localEulerZ_)}; }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (SceneObject* p = parent_; p; p = p->transform().parent_) {
        Vector3 ps = p->transform().localScale_;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

SceneObject* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

bool Transform::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = &owner_; o; o = o->transform().parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A node cannot become its own descendant.
    assert(!newParent || !newParent->transform().IsChildOf(&owner_));
    // IsChildOf counts the node itself, so parenting to itself is refused too. Where assert is
    // compiled out, the call returns with nothing changed.
    if (newParent && newParent->transform().IsChildOf(&owner_)) return;

    Vector3 worldPos = position();
    float worldZ = eulerZ();
    Vector3 worldScale = lossyScale();
    owner_.MarkRenderChanged();  // the old ancestors lose what this subtree draws
    if (parent_) {
        auto& siblings = parent_->transform().children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
        parent_->BumpHierarchyStamp();
    }
    parent_ = newParent;
    if (parent_) {
        parent_->transform().children_.push_back(&owner_);
        parent_->BumpHierarchyStamp();
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerZ(worldZ);
        Vector3 ps = parent_ ? parent_->transform().lossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a parent scale of 3 needs a local 2. The field is written
        // directly; the MarkRenderChanged below covers it.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    owner_.MarkRenderChanged();  // and the new ones gain it
    // Comes last because it may run OnEnable or OnDisable, which should find the new links and
    // local values in place.
    owner_.OnHierarchyChanged();
}

}  // namespace engine
