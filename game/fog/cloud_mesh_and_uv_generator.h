#pragma once
// The cloud mesh on each of the two cloud objects. Building it from the cloud grid comes with the
// fog work, which fills ShowCorrectSky; level creation already calls it in its place.
#include "engine/component.h"

namespace game {

class CloudMeshAndUVGenerator : public engine::Component {
public:
    void ShowCorrectSky() {}
};

}  // namespace game
