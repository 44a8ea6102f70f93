#pragma once
// Sizing an orthographic view to any window without stretching: pixels stay square and the view
// grows on the free axis instead.
namespace engine {

struct CameraFit {
    // 9:16, the portrait shape the game is laid out for; the usual widestAspect.
    static constexpr float kNarrowestAspect = 0.5625f;

    // Orthographic size (half height) that shows exactly worldWidth across on screens narrower
    // than widestAspect (width / height); on wider screens the height of the view at widestAspect
    // is kept and more than worldWidth is seen across. 0 or negative aspects are treated as 1.
    static float OrthographicSizeForWidth(float worldWidth, float aspect, float widestAspect) {
        if (!(aspect > 0)) aspect = 1;
        float limit = widestAspect > 0 ? widestAspect : aspect;
        return aspect > limit ? worldWidth * 0.5f / limit : worldWidth * 0.5f / aspect;
    }
    // Orthographic size that shows at least worldWidth x worldHeight whatever the window shape.
    static float OrthographicSizeToContain(float worldWidth, float worldHeight, float aspect) {
        if (!(aspect > 0)) aspect = 1;
        float byHeight = worldHeight * 0.5f;
        float byWidth = worldWidth * 0.5f / aspect;
        return byHeight > byWidth ? byHeight : byWidth;
    }
};

}  // namespace engine
