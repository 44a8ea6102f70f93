// A live battle photographed mid-run by the command line's --screenshot-at, as a player sees it
// on a 540 x 960 phone: the robots the orders queued drawn where the state file puts them, the
// fog's edge around what they uncovered, and the production panel up for the selected base.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

struct Rgb {
    int r, g, b;
};

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return;
        width = rgba->w;
        height = rgba->h;
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y * width + x)] = {row[4 * x], row[4 * x + 1],
                                                                   row[4 * x + 2]};
        }
        SDL_FreeSurface(rgba);
    }
    // Top row first.
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(LiveBattleScreenshot, RobotsFogEdgeAndProductionPanelAreDrawn) {
    const std::string base = testing::TempDir() + "/live_" + std::to_string(::getpid());
    const std::string orders = base + "_orders.txt", shot = base + ".png", state = base + ".json";
    std::ofstream(orders) << "1 produce 0\n1 produce 0\n1 produce 0\n1 produce 0\n1 produce 1\n1 produce 1\n";
    std::ostringstream out, err;
    // The picture is taken on the run's last frame, the moment the state file describes.
    ASSERT_EQ(app::RunCommandLine(
                  {"sim", "--level", "0", "--seed", "1", "--seconds", "30", "--orders", orders, "--view",
                   "camera", "--screenshot", shot, "--screenshot-at", "30.09", "--state-json", state},
                  out, err),
              0)
        << err.str();
    EXPECT_TRUE(err.str().empty()) << err.str();
    Picture picture(shot);
    ASSERT_EQ(picture.width, 540) << IMG_GetError();
    ASSERT_EQ(picture.height, 960);
    // The camera holder is still on the starting base at the origin: 16 units across at zoom 1.
    const float pixelsPerUnit = 540.0f / 16.0f;
    auto screen = [&](float x, float y) {
        return std::pair<int, int>{static_cast<int>(270 + x * pixelsPerUnit),
                                   static_cast<int>(480 - y * pixelsPerUnit)};
    };

    // Robots: team blue around each one's place, where the land has none.
    const std::string text = Read(state);
    std::regex robot("\"x\":([-0-9.e+]+),\"y\":([-0-9.e+]+),\"hp\"");
    int robots = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), robot), end; it != end; ++it) {
        ++robots;
        auto [cx, cy] = screen(std::stof((*it)[1]), std::stof((*it)[2]));
        int blue = 0;
        const int reach = static_cast<int>(0.35f * pixelsPerUnit);
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) {
                if (x < 0 || y < 0 || x >= 540 || y >= 960) continue;
                Rgb p = picture.At(x, y);
                if (p.b > p.r + 50 && p.b > p.g + 20) ++blue;
            }
        EXPECT_GT(blue, 8) << (*it)[0];
    }
    EXPECT_EQ(robots, 6);

    // The fog's edge: fog above the base's clearing, land beside the base.
    const Rgb fog{0xd3, 0xdb, 0xe5};
    const int besideTheBase = screen(0, -2.5f).second;
    int foggy = 0, land = 0, samples = 0;
    // The fog's row passes the top panel's upgrades button (x -7.8 to -4.2, the first 130 px).
    int fogSamples = 0;
    for (int x = 10; x < 530; x += 10) {
        ++samples;
        if (x > 135) {
            ++fogSamples;
            if (Distance(picture.At(x, 150), fog) < 90) ++foggy;
        }
        if (Distance(picture.At(x, besideTheBase), fog) >= 90) ++land;
    }
    EXPECT_GT(foggy * 10, fogSamples * 9) << foggy << " of " << fogSamples;
    EXPECT_GT(land, samples / 4) << land << " of " << samples;

    // The production panel: its dark plate across the bottom of the screen, its five plates lit.
    int dark = 0;
    for (int x = 2; x < 538; x += 4) {
        Rgb p = picture.At(x, 955);
        if (p.r + p.g + p.b < 3 * 90) ++dark;
    }
    EXPECT_GT(dark, 100) << dark;
    for (int k = 0; k < 5; ++k) {
        Rgb plate = picture.At(
            static_cast<int>(270 + (-6.349f + 3.1745f * static_cast<float>(k) + 1.2f) * pixelsPerUnit), 840);
        EXPECT_GT(plate.r + plate.g + plate.b, 3 * 60) << "plate " << k;
    }
}

}  // namespace
