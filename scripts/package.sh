#!/usr/bin/env bash
# Builds the Release configuration and makes the Debian package of the game with CPack:
# build/package/tavrenhold_<version>_amd64.deb (see packaging/). Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh scripts/packages-run.txt scripts/packages-package.txt
cmake --preset release >/dev/null
cmake --build --preset release -j8
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -B build/package >/dev/null
rm -rf build/package/_CPack_Packages
deb=$(ls build/package/tavrenhold_*.deb)
echo "$deb"
