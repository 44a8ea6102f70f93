#!/usr/bin/env bash
# Makes the Debian package (scripts/package.sh; --no-build tests build/package as it is) and
# checks it: its control fields and contents, the desktop entry, metainfo, icons, man page and
# copyright file, then unpacks it into a scratch root and runs the unpacked game headless there,
# which must take its assets from beside itself though this build tree is still around.
# One line a fault; exits 1 on any.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" != --no-build ]]; then
  scripts/package.sh >/dev/null
fi
deb=$(ls build/package/tavrenhold_*_amd64.deb)
version=$(sed -n 's/^project(Tavrenhold VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
faults=0
fault() {
  echo "package-test: $*" >&2
  faults=$((faults + 1))
}

[[ "$deb" == "build/package/tavrenhold_${version}_amd64.deb" ]] || fault "package file $deb, not tavrenhold_${version}_amd64.deb"
[[ "$(dpkg-deb -f "$deb" Package)" == tavrenhold ]] || fault "package name is not tavrenhold"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fault "package version is not $version"
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fault "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libstdc++6 fonts-dejavu-core fonts-noto-cjk; do
  [[ ", $depends," == *", $pkg "* || ", $depends," == *", $pkg,"* ]] || fault "Depends lacks $pkg: $depends"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"
dpkg-deb -c "$deb" >"$scratch/listing"
awk '{print $NF}' "$scratch/listing" | sed 's|^\./||' >"$scratch/contents"
id=org.tavrenhold.tavrenhold
expected=(usr/games/tavrenhold usr/share/games/tavrenhold/Translations/Translations.txt
  usr/share/games/tavrenhold/Atlases/Atlas.txt usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml usr/share/man/man6/tavrenhold.6.gz
  usr/share/doc/tavrenhold/copyright usr/share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
  grep -qx "$path" "$scratch/contents" || fault "the package lacks /$path"
done
# Besides the game's own two folders, nothing but the files named above (no stray file of an
# earlier build, no build tree's file).
awk '$1 !~ /^d/ {print $NF}' "$scratch/listing" | sed 's|^\./||' |
  grep -v -E '^usr/share/(games|doc)/tavrenhold/' >"$scratch/files" || true
printf '%s\n' "${expected[@]}" | grep -v -E '^usr/share/(games|doc)/tavrenhold/' | sort >"$scratch/named"
stray=$(sort "$scratch/files" | comm -23 - "$scratch/named" | head -3 | tr '\n' ' ')
[[ -z "$stray" ]] || fault "files the package should not hold: $stray"
grep -q -E 'CMakeFiles|cmake_install' "$scratch/contents" && fault "the build's own files are in the package"
[[ -x "$root/usr/games/tavrenhold" ]] || fault "the executable is not executable"

# Every icon is the size its folder says, and a PNG.
python3 - "$root/usr/share/icons/hicolor" "$id" <<'PY' || fault "icon sizes"
import glob, os, struct, sys
bad = 0
for png in glob.glob(os.path.join(sys.argv[1], "*x*", "apps", sys.argv[2] + ".png")):
    n = int(os.path.basename(os.path.dirname(os.path.dirname(png))).split("x")[0])
    head = open(png, "rb").read(24)
    w, h = struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else (0, 0)
    if (w, h) != (n, n):
        print(f"package-test: {png} is {w}x{h}, not {n}x{n}", file=sys.stderr)
        bad = 1
sys.exit(bad)
PY

# The desktop entry and the metainfo: valid, and naming each other, the icon and the screenshots.
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fault "desktop-file-validate: $out"
  [[ -z "$out" ]] || fault "desktop-file-validate: $out"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fault "appstreamcli validate: $out"
fi
grep -qx 'Categories=Game;StrategyGame;' "$desktop" || fault "the desktop entry's categories are not Game;StrategyGame;"
grep -qx "Icon=$id" "$desktop" || fault "the desktop entry's icon is not $id"
grep -qx 'Exec=tavrenhold' "$desktop" || fault "the desktop entry does not start tavrenhold"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fault "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fault "the metainfo has no release $version"
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's|.*/\([^/<]*\)</image>|\1|')
[[ -n "$shots" ]] || fault "the metainfo shows no screenshot"
for shot in $shots; do
  [[ -f "$root/usr/share/doc/tavrenhold/screenshots/$shot" ]] || fault "screenshot $shot is not in the package"
  [[ -f "docs/screenshots/$shot" ]] || fault "screenshot $shot is not one of docs/screenshots"
done

# The copyright file is machine-readable and names the fonts with their licences.
copyright=$root/usr/share/doc/tavrenhold/copyright
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fault "the copyright file is not in Debian's machine-readable format"
grep -q '^License: bitstream-vera' "$copyright" || fault "the copyright file does not name DejaVu's licence"
grep -q '^License: OFL-1.1' "$copyright" || fault "the copyright file does not name Noto Sans CJK's licence"

# The man page renders without warnings and tells of every option the commands' help lists.
exe=$root/usr/games/tavrenhold
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C MANWIDTH=100 man --warnings -l "$root/usr/share/man/man6/tavrenhold.6.gz" 2>&1 >"$scratch/man.txt") ||
    fault "man cannot render the man page"
  [[ -z "$warnings" ]] || fault "man page warnings: $warnings"
  for command in "" play sim; do
    for option in $("$exe" $command --help | grep -o -E '^  --[a-z-]+' | tr -d ' '); do
      grep -q -- "$option" "$scratch/man.txt" || fault "the man page lacks ${command:-tavrenhold} $option"
    done
  done
fi

# The unpacked game, run from elsewhere with a home of its own: its assets from beside itself,
# its saves in the player's data folder.
home=$scratch/home
mkdir -p "$home"
run() { (cd / && env -u TAVRENHOLD_ASSETS -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" "$@"); }
assets=$(run --version | sed -n 's/^assets: //p')
[[ "$assets" == "$root/usr/share/games/tavrenhold" ]] || fault "the unpacked game reads its assets from '$assets', not $root/usr/share/games/tavrenhold"
if ! run sim --level 0 --seconds 10 --save-at 5 >"$scratch/sim.out" 2>"$scratch/sim.err"; then
  fault "the unpacked game's sim failed: $(tail -3 "$scratch/sim.err")"
fi
grep -q -E '^(error|warning): ' "$scratch/sim.err" && fault "the unpacked game logged: $(grep -E '^(error|warning): ' "$scratch/sim.err" | head -3)"
[[ -s "$scratch/sim.out" ]] || fault "the unpacked game's sim printed no summary"
[[ -f "$home/.local/share/Tavrenhold/levelProgress0.dat" ]] || fault "the battle was not saved to the player's data folder"
run save check "$home/.local/share/Tavrenhold/levelProgress0.dat" >/dev/null || fault "the unpacked game does not accept its own save"

if [[ $faults -gt 0 ]]; then
  echo "package-test: $faults fault(s) in $deb" >&2
  exit 1
fi
echo "package-test: $deb passed ($(grep -c . "$scratch/contents") entries)"
