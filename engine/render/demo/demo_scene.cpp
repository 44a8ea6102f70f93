/*
 * Fills a World with a fixed test picture: a camera that follows the window shape, a tiled ground
 * mesh, a spiral of spinning sprites, a looping ring, lines of text and three plates at different
 * depths. BuildDemoScene sets up the camera and then runs one builder per part; the builders place
 * sprites and text through AddSprite and AddText. Layout randomness comes from Hash with constant
 * seeds and the galaxy's motion from the world's clock, so its angles depend on time alone. Larger
 * z lies further back, which is what layers the parts.
 */
#include "engine/render/demo/demo_scene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"

namespace engine::demo {
namespace {

// Keeps the view 16 units across on portrait screens and never stretches on others.
class DemoCameraFit : public Component {
public:
    // Repeats the sizing done in BuildDemoScene so that a changed window shape is followed. At
    // 9:16 or wider the half height is 16 * 0.5 / 0.5625 = 14.22; at 1:2 it grows to 16, keeping
    // 16 units across.
    void LateUpdate() override {
        if (auto* cam = GetComponent<Camera>())
            cam->orthographicSize =
                CameraFit::OrthographicSizeForWidth(kViewWidth, cam->aspect(), CameraFit::kNarrowestAspect);
    }
};

// Turns the galaxy and each spark in it; everything follows the scaled game clock, so a
// screenshot at a given time is always the same picture.
class DemoGalaxy : public Component {
public:
    // Parallel to spin: Update indexes both with the same i, so every spark added needs its spin
    // added too.
    std::vector<Ref<SceneObject>> sparks;
    std::vector<float> spin;
    // Angles are computed from the total time rather than accumulated, so frame rate and skipped
    // frames leave no trace. The galaxy turns 6 degrees a second clockwise, one turn a minute.
    void Update() override {
        auto t = static_cast<float>(world().time().time);
        transform().SetLocalEulerZ(-t * 6.0f);
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            // A spark that no longer exists gives null and is passed over, while the others keep
            // their index and so their phase: spark 2 starts at 74 degrees.
            if (SceneObject* s = sparks[i].Get())
                s->transform().SetLocalEulerZ(spin[i] * t + static_cast<float>(i) * 37.0f);
        }
    }
};

// A small deterministic generator, so the scene is the same in every run.
struct Hash {
    // Must start non-zero: shifts and xors turn zero into zero, and Next would return 0 forever.
    std::uint32_t state;
    // Returns a value in [0, 1). The low 24 bits fit a float exactly, so the largest result is
    // 16777215 / 16777216 and never rounds up to 1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
};

SceneObject* AddSprite(World& world, const char* name, SceneObject* parent, const SpritePtr& sprite,
                       Vector3 at, float scale, Color color) {
    SceneObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(color);
    return o;
}

TextField* AddText(World& world, const char* name, SceneObject* parent, const char* text, Vector3 at,
                   float emWorld, Color color) {
    SceneObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* t = o->AddComponent<TextField>();
    t->SetText(text);
    t->fontSize = 64;
    // Solved so that fontSize * characterSize * the constant gives emWorld; the 64 here must stay
    // equal to fontSize.
    t->characterSize = emWorld / (64 * TextField::kWorldUnitsPerPointAndCharacterSize);
    t->SetColor(color);
    return t;
}

void BuildGround(World& world) {
    // 18 x 32 tiles of one unit, a river of water with sandy banks through grass, stones here and there.
    constexpr int kColumns = 18, kRows = 32;
    SceneObject* ground = world.CreateObject("Ground");
    // Puts the grid's centre on the origin, with its corner at (-9, -16), and at z 10 behind
    // everything else in the scene.
    ground->transform().SetLocalPosition({-kColumns * 0.5f, -kRows * 0.5f, 10});
    auto* mesh = ground->AddComponent<MeshHolder>();
    mesh->texturePath = "Demo/Tiles";
    Hash h{12345};
    // A texel in from each cell's edge, so filtering never picks up the neighbouring tile.
    constexpr float kInset = 1.0f / 256.0f;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            float river = 3.0f * std::sin(static_cast<float>(r) * 0.35f) + 9.0f;
            float d = std::fabs(static_cast<float>(c) + 0.5f - river);
            // In row 0 the river's centre is 9: column 8 is 0.5 away and becomes water, column 7
            // at 1.5 sand, column 6 at 2.5 grass or stone. Only that last case draws a number, so
            // changing the river's course or widths also moves the stones.
            int tile = d < 1.2f ? 2 : d < 2.2f ? 1 : (h.Next() < 0.08f ? 3 : 0);
            // Atlas cells: 0 grass and 1 sand on the top row, 2 water and 3 stone below; uv
            // (0, 0) is the bottom left of the image.
            float u0 = (tile % 2) * 0.5f, v0 = tile < 2 ? 0.5f : 0.0f;
            // Taken before the insert, so it is the index of this tile's first corner. Tiles share
            // no vertices, because neighbours need different uv at the same position.
            auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            auto x = static_cast<float>(c), y = static_cast<float>(r);
            mesh->vertices.insert(mesh->vertices.end(),
                                  {{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}});
            mesh->uv.insert(mesh->uv.end(), {{u0 + kInset, v0 + kInset},
                                             {u0 + 0.5f - kInset, v0 + kInset},
                                             {u0 + 0.5f - kInset, v0 + 0.5f - kInset},
                                             {u0 + kInset, v0 + 0.5f - kInset}});
            mesh->triangles.insert(mesh->triangles.end(),
                                   {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    ++mesh->version;
}

// Each spark takes five numbers from the generator in a fixed order; adding or reordering a draw
// changes the whole galaxy. A larger count only appends sparks and leaves the earlier ones as they
// were.
void BuildGalaxy(World& world, std::size_t count) {
    SpritePtr spark = SpriteLoader::Load("Demo/Spark", 60);
    SceneObject* galaxy = world.CreateObject("Galaxy");
    galaxy->transform().SetLocalPosition({0, -1.2f, 0});
    auto* spinner = galaxy->AddComponent<DemoGalaxy>();
    const Color palette[] = {{1.0f, 0.82f, 0.35f, 0.85f},
                             {0.45f, 0.9f, 1.0f, 0.8f},
                             {1.0f, 0.55f, 0.4f, 0.75f},
                             {0.85f, 0.7f, 1.0f, 0.7f}};
    Hash h{777};
    for (std::size_t i = 0; i < count; ++i) {
        // Three spiral arms; sparks thin out and fade towards the rim.
        float arm = static_cast<float>(i % 3) * 2.0944f;
        float f = h.Next();
        // Radius runs from 0.9 to just under 6.3. The square root pushes sparks outwards: f = 0.25
        // already gives 3.6, the middle of the range.
        float radius = 0.9f + 5.4f * std::sqrt(f);
        // The 0.75 radians per unit of radius bend each arm into a spiral; the random part spreads
        // it by up to 0.35 radians either way.
        float angle = arm + radius * 0.75f + (h.Next() - 0.5f) * 0.7f;
        Vector3 at{radius * std::cos(angle), radius * std::sin(angle), 1.0f + h.Next()};
        // Four colours against three arms: the two cycles share no factor, so every arm gets the
        // full palette.
        Color c = palette[i % 4];
        c.a *= 1.0f - 0.45f * f;
        float scale = 0.45f + 0.6f * h.Next() * (1.0f - 0.5f * f);
        SceneObject* s = AddSprite(world, "Spark", galaxy, spark, at, scale, c);
        spinner->sparks.emplace_back(s);
        // Between -120 and 120 degrees a second, on top of the galaxy's own turn.
        spinner->spin.push_back((h.Next() - 0.5f) * 240.0f);
    }
}

// The ring shares the galaxy's centre but is not its child, so the galaxy's rotation does not add
// to the clip's. At z 0.5 it stands in front of the sparks, which lie between 1 and 2.
void BuildPulse(World& world) {
    // The playing clip: the ring at the galaxy's heart turns, breathes and glows, looping.
    SceneObject* ring = AddSprite(world, "Pulse", nullptr, SpriteLoader::Load("Demo/Ring"), {0, -1.2f, 0.5f},
                                  1.0f, {1, 0.9f, 0.5f, 1});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pulse";
    clip->length = 2;
    clip->wrapMode = WrapMode::LOOP;
    // Looping jumps from -120 back to 0 degrees, which goes unnoticed only with an image that
    // repeats every third of a turn.
    clip->curves.push_back({"", AnimatedProperty::ROTATION_Z, {{0, 0}, {2, -120}}, false});
    // Starts and ends on the same value so the loop has no jump; SCALE_Y needs the same keys to
    // keep the ring round.
    clip->curves.push_back({"", AnimatedProperty::SCALE_X, {{0, 1.4f}, {1, 1.75f}, {2, 1.4f}}, false});
    clip->curves.push_back({"", AnimatedProperty::SCALE_Y, {{0, 1.4f}, {1, 1.75f}, {2, 1.4f}}, false});
    clip->curves.push_back({"", AnimatedProperty::COLOR_A, {{0, 0.65f}, {1, 1.0f}, {2, 0.65f}}, false});
    auto* anim = ring->AddComponent<Animation>();
    anim->clip = clip;
}

void BuildTexts(World& world) {
    // At z -1.5 the panel is behind the text at -2, and its y matches the middle one of the five
    // lines: 9.6 - 2 * 1.1 = 7.4.
    AddSprite(world, "TextPanel", nullptr, SpriteLoader::Load("Demo/Panel", 50), {0, 7.4f, -1.5f}, 1,
              {0.08f, 0.1f, 0.14f, 0.72f});
    // The extra 0.01 in z keeps the shadow behind the title.
    AddText(world, "TitleShadow", nullptr, "Tavrenhold", kTitle + Vector3{0.08f, -0.08f, 0.01f}, 2.0f,
            {0.05f, 0.06f, 0.08f, 0.9f});
    AddText(world, "Title", nullptr, "Tavrenhold", kTitle, 2.0f, {1, 0.93f, 0.7f, 1});
    const char* lines[] = {"Defend the colony!", "Защитите колонию!", "コロニーを守れ！", "식민지를 지켜라!",
                           "保卫殖民地 · 保衛殖民地"};
    for (int i = 0; i < 5; ++i)
        AddText(world, "Line", nullptr, lines[i], {0, 9.6f - 1.1f * static_cast<float>(i), -2}, 0.8f,
                {0.95f, 0.97f, 1, 1});
}

void BuildPlates(World& world) {
    SpritePtr plate = SpriteLoader::Load("Demo/Badge");
    // 2.4 / 1.28 = 1.875, which makes a sprite 1.28 units wide come out kPlateSize across.
    float scale = kPlateSize / 1.28f;
    // Red and blue overlap, their centres being 1.2 and 0.8 apart. Red is created first yet must
    // cover blue, so only sorting by depth gives the right picture.
    AddSprite(world, "RedPlate", nullptr, plate, kRedPlate, scale, {0.9f, 0.2f, 0.2f, 1});
    AddSprite(world, "BluePlate", nullptr, plate, kBluePlate, scale, {0.2f, 0.4f, 0.95f, 1});
    AddSprite(world, "GreenPlate", nullptr, plate, kGreenPlate, scale, {0.25f, 0.8f, 0.3f, 1});
    AddText(world, "DepthLabel", nullptr, "z −1 · −0.5 · 0", {0.6f, -12.6f, -2}, 0.6f, {1, 1, 1, 0.9f});
}

}  // namespace

void BuildDemoScene(World& world, std::size_t sparkCount) {
    SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Sized here as well, so the view is already right before DemoCameraFit first runs.
    camera->orthographicSize =
        CameraFit::OrthographicSizeForWidth(kViewWidth, camera->aspect(), CameraFit::kNarrowestAspect);
    camera->backgroundColor = {0.07f, 0.09f, 0.12f, 1};
    cameraObject->AddComponent<DemoCameraFit>();
    BuildGround(world);
    BuildGalaxy(world, sparkCount);
    BuildPulse(world);
    BuildTexts(world);
    BuildPlates(world);
}

}  // namespace engine::demo
