#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <SDL_mixer.h>
#include <emscripten.h>
#endif

#ifdef TAVRENHOLD_SANITIZE
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio/audio_device.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_services.h"

namespace platform::sdl {
namespace {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The leak report at exit names the library of each frame from what is mapped then. A library
// unloaded before (Mesa unloads its DRI driver with the GL context) shows as no library or as
// whichever one now lies near, our own executable included, and no suppression can single it
// out. So the sanitizer build keeps every library loaded at the end of the run until the process
// ends; other builds unload as usual.
struct LibrariesKeptForLeakReport {
    ~LibrariesKeptForLeakReport() {
#ifdef TAVRENHOLD_SANITIZE
        std::vector<std::string> names;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* out) {
                if (info->dlpi_name && *info->dlpi_name)
                    static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
                return 0;
            },
            &names);
        // Outside the walk, which holds the loader's lock. RTLD_NODELETE sticks to the library;
        // the handle itself is not needed.
        for (const std::string& name : names)
            if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
#endif
    }
};

SdlViewport ReadViewport(SDL_Window* window, SDL_Renderer* renderer) {
    SdlViewport v;
    SDL_GetWindowSize(window, &v.windowWidth, &v.windowHeight);
    if (SDL_GetRendererOutputSize(renderer, &v.pixelWidth, &v.pixelHeight) != 0) {
        v.pixelWidth = v.windowWidth;
        v.pixelHeight = v.windowHeight;
    }
    return v;
}

// Processor time of the calling thread, in milliseconds.
double ThreadCpuMs() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// Without vsync, or with a target below the display's usual 60, holds the frame rate near the
// game's target instead of spinning. frameStart is the counter when the frame's work began.
void PaceFrame(bool vsync, Uint64 frameStart, Uint64 frequency) {
    const int target = engine::Application::TargetFrameRate();
#ifdef __EMSCRIPTEN__
    // The browser paces the frames with the display; a lower target skips display frames.
    (void)vsync;
    (void)frameStart;
    (void)frequency;
    static int interval = 1;
    const int wanted = std::max(1, 60 / std::max(1, target));
    if (wanted != interval) {
        interval = wanted;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
    }
#else
    if (!vsync || target < 60) {
        const double interval = 1.0 / target;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
    }
#endif
}

#ifdef __EMSCRIPTEN__
struct BrowserFrames {
    std::function<bool()> step;
    std::function<void()> close;
    bool started = false;
    bool ended = false;
};

BrowserFrames& TheBrowserFrames() {
    static BrowserFrames frames;
    return frames;
}

void BrowserFrame(void*) {
    BrowserFrames& frames = TheBrowserFrames();
    if (frames.ended) return;
    if (frames.step()) {
        if (!frames.started) {
            frames.started = true;
            MAIN_THREAD_EM_ASM({
                if (Module["gameStarted"]) Module["gameStarted"]();
            });
        }
        return;
    }
    frames.ended = true;
    emscripten_cancel_main_loop();
    frames.close();
    // Nothing runs after the last frame; the sounds stop and the page says the game has ended.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    SDL_PauseAudio(1);
    MAIN_THREAD_EM_ASM({
        if (Module["persistSaves"]) Module["persistSaves"]();
        if (Module["onGameEnded"]) Module["onGameEnded"]();
    });
}

[[noreturn]] void RunBrowserFrames(std::function<bool()> step, std::function<void()> close) {
    BrowserFrames& frames = TheBrowserFrames();
    frames.step = std::move(step);
    frames.close = std::move(close);
    // 0: at the display's rate (requestAnimationFrame); 1: unwind the caller's JavaScript but
    // keep its stack, whose objects the frames go on using.
    emscripten_set_main_loop_arg(BrowserFrame, nullptr, 0, 1);
    __builtin_unreachable();
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page calls this when it is being hidden: the browser gives a hidden page no frames, and
// this one lets the game see the hidden window (and pause and save) before it is put away.
extern "C" EMSCRIPTEN_KEEPALIVE void tavrenhold_frame_now() {
    if (TheBrowserFrames().started) BrowserFrame(nullptr);
}
#endif

double FrameStats::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
    std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

std::string FrameStats::Summary() const {
    auto asDoubles = [](const std::vector<std::size_t>& v) {
        return std::vector<double>(v.begin(), v.end());
    };
    const std::vector<double> calls = asDoubles(drawCalls), changes = asDoubles(textureChanges);
    char line[256];
    std::snprintf(
        line, sizeof line,
        "frames %zu: frame time median %.2f ms, 90th %.2f ms, 99th %.2f ms; work time median %.2f ms, "
        "90th %.2f ms; draw calls median %.0f, max %.0f; texture changes median %.0f",
        frameMs.size(), Percentile(frameMs, 50), Percentile(frameMs, 90), Percentile(frameMs, 99),
        Percentile(workMs, 50), Percentile(workMs, 90), Percentile(calls, 50), Percentile(calls, 100),
        Percentile(changes, 50));
    return line;
}

int RunWindow(const WindowOptions& options, const std::function<void(engine::World&)>& buildScene,
              std::ostream& err) {
    SdlContext context(true);
    if (!context.ok()) {
        err << "tavrenhold: no window could be opened (" << context.error() << ")\n";
        return 3;
    }
    // The dummy and offscreen drivers make windows nobody can see; only a bounded run may use them.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "dummy" || driver == "offscreen") && options.maxFrames < 0) {
        err << "tavrenhold: no window could be opened (video driver '" << driver << "' has no display)\n";
        return 3;
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        err << "tavrenhold: no window could be opened (" << SDL_GetError() << ")\n";
        return 3;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        err << "tavrenhold: no window could be opened (no renderer: " << SDL_GetError() << ")\n";
        return 3;
    }
    // Declared after the renderer, so it runs before the renderer and the window are destroyed.
    LibrariesKeptForLeakReport keepLibraries;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Debug::Log(std::string("window: ") + driver + ", renderer " + (info.name ? info.name : "?"));

    SdlServices services;
    engine::Application::SetServices(&services);
    SdlServices::InstallStoragePaths();
    engine::Application::ClearQuitRequest();
    {
        // The audio device outlives the world, whose sources stop their voices on the way out.
        SdlAudioDevice audio;
        engine::Audio::SetDevice(&audio);
        {
            SdlRenderer drawer(renderer.get());
            engine::World world;
            engine::InputSystem input(world);
            SdlEvents events(input);
            events.SetDeliversInput(!options.driveFrames);
#ifdef __EMSCRIPTEN__
            events.SetHiddenMeansBackground(true);
#endif
            engine::DrawListBuilder builder;
            SdlViewport viewport = ReadViewport(window.get(), renderer.get());
            engine::Screen::SetSize(viewport.pixelWidth, viewport.pixelHeight);
            buildScene(world);

            FrameStats ownStats;
            FrameStats* stats = options.frameStats ? options.frameStats : &ownStats;
            const bool keepStats = options.frameStats || options.printFrameStats;
            Uint64 frequency = SDL_GetPerformanceFrequency();
            Uint64 previous = SDL_GetPerformanceCounter();
            bool fullscreen = false;
            std::int64_t frame = 0;
            // One frame; false once the run is over.
            auto step = [&]() -> bool {
                if (options.maxFrames >= 0 && frame >= options.maxFrames) return false;
                ++frame;
                const double cpuStart = ThreadCpuMs();
                const Uint64 workStart = SDL_GetPerformanceCounter();
                SdlEventResult r = events.Pump(viewport);
                if (r.quit || engine::Application::QuitRequested()) return false;
                if (r.toggleFullscreen) {
                    fullscreen = !fullscreen;
                    SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                }
                // After a toggle, the new size counts from this frame, not from SDL's later event.
                if (r.resized || r.toggleFullscreen) {
                    viewport = ReadViewport(window.get(), renderer.get());
                    engine::Screen::SetSize(viewport.pixelWidth, viewport.pixelHeight);
                }
                Uint64 now = SDL_GetPerformanceCounter();
                auto seconds =
                    static_cast<float>(static_cast<double>(now - previous) / static_cast<double>(frequency));
                previous = now;
                if (options.driveFrames && !options.driveFrames(world, seconds)) return false;
                world.Frame(seconds);
                RenderStats drawn = drawer.Submit(builder.Build(world));
                SDL_RenderPresent(renderer.get());
                if (keepStats) {
                    stats->cpuMs.push_back(ThreadCpuMs() - cpuStart);
                    stats->workMs.push_back(static_cast<double>(SDL_GetPerformanceCounter() - workStart) *
                                            1000.0 / static_cast<double>(frequency));
                    stats->frameMs.push_back(static_cast<double>(seconds) * 1000.0);
                    stats->drawCalls.push_back(drawn.batches);
                    stats->textureChanges.push_back(drawn.textureChanges);
                }
                PaceFrame(vsync, now, frequency);
                return true;
            };
            auto close = [&] {
                if (options.beforeClose) options.beforeClose(world);
                if (options.printFrameStats) err << "tavrenhold: " << stats->Summary() << '\n';
            };
#ifdef __EMSCRIPTEN__
            // The browser calls each frame; this never returns, and what the run holds stays
            // where it is for the frames to come.
            RunBrowserFrames(step, close);
#else
            while (step()) {
            }
#endif
            close();
        }
        engine::Audio::SetDevice(nullptr);
    }
    engine::Application::SetServices(nullptr);
    return 0;
}

}  // namespace platform::sdl
