#!/usr/bin/env bash
# Builds the libraries the web build links, for emscripten, from Debian's own source packages:
# zlib, libpng, FreeType, SDL2, SDL2_image (PNG through its built-in stb_image), SDL2_mixer
# (WAVE, and Ogg Vorbis through its built-in stb_vorbis) and SDL2_ttf. Nothing is downloaded
# from anywhere but the machine's Debian mirror, and no emscripten port is used.
#
#   scripts/web-libs.sh [PREFIX]     (default build/web-libs/prefix)
#
# Each library is built once and kept: a stamp beside the prefix names the source package's
# version, the emscripten version and the recipe, and a later run rebuilds only what changed.
# When apt has no deb-src entry, one is added for the suites and mirror the machine already
# uses (as root, or with sudo when that needs no password).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/web-libs
prefix=$(realpath -m "${1:-$root/prefix}")
src=$root/src
work=$root/build
stamps=$prefix/stamps
mkdir -p "$src" "$work" "$stamps"

# Debian's emscripten finds its acorn in Debian's node folder, which a Node.js from elsewhere
# does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
[[ -f $toolchain ]] || { echo "web-libs: emscripten's CMake toolchain is missing ($toolchain); install emscripten" >&2; exit 1; }
emversion=$(emcc --version | head -1)
jobs=$(nproc)

can_be_root() { [[ $(id -u) -eq 0 ]] || { command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; }; }
as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs deb-src entries; they mirror the deb entries of Debian's own archive.
ensure_deb_src() {
  if apt-get source --print-uris -qq zlib >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/tavrenhold-deb-src
  if ! can_be_root; then
    echo "web-libs: apt has no deb-src entries, and adding them needs root: run this once as root, or add" \
      "deb-src lines for your Debian mirror to apt's sources and run 'apt-get update'" >&2
    exit 1
  fi
  echo "web-libs: adding deb-src entries for the Debian suites this machine uses ($list.*)"
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$list.sources" >/dev/null
  elif [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | as_root tee "$list.list" >/dev/null
  else
    echo "web-libs: no Debian archive found in apt's sources; add a deb-src entry by hand" >&2
    exit 1
  fi
  as_root apt-get update -qq
}

# Fetches and unpacks the source package once (Debian's patches applied); prints its folder.
unpack() {
  local package=$1 version dir
  version=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)
  [[ -n $version ]] || { echo "web-libs: no source package $package in apt" >&2; exit 1; }
  dir=$src/${package}_${version#*:}
  if [[ ! -f $dir/.unpacked ]]; then
    rm -rf "$dir" "$dir.download"
    mkdir -p "$dir.download"
    # As root, apt would drop to its own user, who cannot write here.
    local sandbox=()
    [[ $(id -u) -eq 0 ]] && sandbox=(-o APT::Sandbox::User=root)
    (cd "$dir.download" && apt-get source -qq "${sandbox[@]}" --only-source "$package=$version" >/dev/null)
    local tree
    tree=$(find "$dir.download" -mindepth 1 -maxdepth 1 -type d | head -1)
    mv "$tree" "$dir"
    rm -rf "$dir.download"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# The stamp of a library built from source folder DIR with ARGS: the source package's version,
# the emscripten version and the recipe.
stamp_of() {
  local dir=$1
  shift
  echo "$(basename "$dir") | $emversion | $*"
}

# kept NAME KEY: true (and says so) when NAME was built with the stamp KEY and kept since.
kept() {
  if [[ -f $stamps/$1 && "$(cat "$stamps/$1")" == "$2" ]]; then
    echo "web-libs: $1: kept (${2%% *})"
    return 0
  fi
  echo "web-libs: $1: building ${2%% *}"
  return 1
}

failed() {
  tail -30 "$work/$1.log" >&2
  echo "web-libs: $1: $2 failed ($work/$1.log)" >&2
  exit 1
}

# build PACKAGE NAME CMAKE-ARGS...: a CMake build of one library into the prefix, skipped when
# its stamp matches.
build() {
  local package=$1 name=$2
  shift 2
  local dir key
  dir=$(unpack "$package")
  key=$(stamp_of "$dir" "$@")
  kept "$name" "$key" && return
  rm -rf "${work:?}/$name"
  cmake -S "$dir" -B "$work/$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || failed "$name" configure
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || failed "$name" build
  echo "$key" >"$stamps/$name"
}

# zlib's CMake wants the Windows resource file Debian's source leaves out, and renames headers in
# the source tree; its own configure script builds the static library as on any Unix.
build_zlib() {
  local dir key
  dir=$(unpack zlib)
  key=$(stamp_of "$dir" configure --static)
  kept zlib "$key" && return
  rm -rf "${work:?}/zlib"
  cp -a "$dir" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$work/zlib.log" 2>&1 || failed zlib build
  echo "$key" >"$stamps/zlib"
}

ensure_deb_src

build_zlib
build libpng1.6 libpng -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# The zlib above (FreeType would otherwise build its own copy, whose names clash with it); no
# bzip2, PNG or Brotli fonts, no HarfBuzz.
build freetype freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2 sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
# What the game loads: PNG (and writes PNG screenshots); the rest of the formats stay out.
build libsdl2-image sdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
# Sounds are WAVE, music Ogg Vorbis.
build libsdl2-mixer sdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
build libsdl2-ttf sdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
echo "web-libs: all libraries in $prefix"
