#pragma once
// Position node of a scene object: local position, rotation about the view axis, scale,
// parent and children. World values are derived from the parent chain on request.
#include <vector>

#include "engine/math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);

    // Rotation about z in degrees, counter-clockwise positive as the renderer draws it.
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees);
    float eulerZ() const;
    void SetEulerZ(float worldDegrees);
    Quaternion localRotation() const { return Quaternion::FromEulerZ(localEulerZ_); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerZ(q.EulerZ()); }
    Quaternion rotation() const { return Quaternion::FromEulerZ(eulerZ()); }
    void SetRotation(Quaternion q) { SetEulerZ(q.EulerZ()); }
    // The Euler view of the rotation, as save records keep it: (0, 0, z in [0, 360)).
    Vector3 eulerAngles() const;
    Vector3 localEulerAngles() const;

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    SceneObject* parent() const { return parent_; }
    // Reparents; keeps the world position, rotation and scale when worldPositionStays.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    // True when ancestor is this object or one of its parents.
    bool IsChildOf(const SceneObject* ancestor) const;

    // Local point of this node to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Cosine and sine of the local rotation, worked out again only when it changed; a zero
    // rotation gives exactly (1, 0).
    void LocalCosSin(float& cosine, float& sine) const {
        if (!(cosSinOf_ == localEulerZ_)) RefreshCosSin();
        cosine = cos_;
        sine = sin_;
    }

private:
    friend class World;
    void RefreshCosSin() const;
    SceneObject& owner_;
    Vector3 localPosition_{};
    float localEulerZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    SceneObject* parent_ = nullptr;
    // Ownership of children lies with the world; these are navigation links kept exact by the
    // world on reparenting and at the destruction flush.
    std::vector<SceneObject*> children_;
    // The rotation cos_ and sin_ belong to; values equal under == give the same pair (+0 and -0
    // both give (1, 0)).
    mutable float cosSinOf_ = 0;
    mutable float cos_ = 1, sin_ = 0;
};

}  // namespace engine
