#!/usr/bin/env bash
# Renders the music: assets/music/<Name>.score -> MIDI (tools/music/score_to_midi.py, two
# passes) -> fluidsynth with the General MIDI sound font -> the second pass cut out as one
# seamless loop (tools/music/cut_loop.py) -> assets/music/<Name>.ogg, tagged LOOPSTART and
# LOOPLENGTH for SDL_mixer. The .ogg files are committed, so the game's build needs none of this.
# Needs the Debian packages of packages-music.txt (installed here when missing).
#
# usage: scripts/render-music.sh [NAME...]   (default: every score)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh scripts/packages-music.txt
SOUND_FONT=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
for tool in fluidsynth oggenc python3; do
    command -v "$tool" >/dev/null || { echo "render-music: $tool is missing (apt-get install fluidsynth vorbis-tools python3)" >&2; exit 1; }
done
[ -f "$SOUND_FONT" ] || { echo "render-music: no sound font at $SOUND_FONT (apt-get install fluid-soundfont-gm)" >&2; exit 1; }

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for score in assets/music/*.score; do names+=("$(basename "$score" .score)"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${names[@]}"; do
    score=assets/music/$name.score
    loop=$(python3 tools/music/score_to_midi.py "$score" "$work/$name.mid")
    # Reverb on, chorus off: its free-running sweep is the one thing that differs between
    # passes. The gain is normalised afterwards.
    fluidsynth -q -n -i -C 0 -g 0.4 -r 44100 -T raw -O float -E little -F "$work/$name.raw" \
        "$SOUND_FONT" "$work/$name.mid" >/dev/null
    python3 tools/music/cut_loop.py "$work/$name.raw" "$loop" "$work/$name.wav"
    oggenc -Q -q 2 -c "TITLE=$name" -c "LOOPSTART=0" -c "LOOPLENGTH=$loop" \
        -o "assets/music/$name.ogg" "$work/$name.wav"
    echo "assets/music/$name.ogg: $((loop / 44100)) s loop, $(stat -c %s "assets/music/$name.ogg") bytes"
done
