#!/usr/bin/env bash
# Times whole frames of the stress battle in a 1080 x 1920 window under Xvfb with Mesa's OpenGL
# renderer (Release build). Prints the benchmark's table: median, 90th and 99th percentile frame
# work time, draw calls and texture changes per frame.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh scripts/packages-run.txt scripts/packages-test.txt
cmake --preset bench >/dev/null
cmake --build --preset bench --target window_frame_bench
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1200x2000x24 +extension GLX" \
  build/bench/bench/window_frame_bench "$@"
