#!/usr/bin/env python3
"""Cuts one loop out of a two-pass rendering and writes it as a 16-bit stereo WAV.

usage: cut_loop.py RENDER.raw LOOP_SAMPLES OUT.wav

RENDER.raw is what fluidsynth writes with "-T raw -O float -E little -r 44100": interleaved
stereo float32. The loop is the second pass, samples [LOOP, 2 LOOP): the first pass's ringing
notes run on into it. Its last 100 ms are cross-faded into the end of the first pass, which is
the same music and runs on into the loop's start sample for sample, so the loop's end meets its
start without a step (the renderer's note timing and modulation differ by a hair between passes). It is scaled so that its loudest sample
sits at -1 dBFS, whatever gain the renderer used (nothing clips, nothing is left too quiet).
"""
import array
import struct
import sys

PEAK = 10 ** (-1 / 20)
CROSSFADE_FRAMES = 4410


def main(argv):
    if len(argv) != 4:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    loop = int(argv[2])
    samples = array.array("f")
    with open(argv[1], "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    if len(samples) < 4 * loop:
        print(f"{argv[1]}: {len(samples) // 2} frames, fewer than two passes of {loop}", file=sys.stderr)
        return 1
    cut = samples[2 * loop:4 * loop]
    fade = min(CROSSFADE_FRAMES, loop)
    for i in range(fade):
        w = (i + 1) / fade
        for ch in range(2):
            at = 2 * (loop - fade + i) + ch
            cut[at] = (1 - w) * cut[at] + w * samples[at]
    loudest = max(max(cut), -min(cut))
    if loudest <= 0:
        print(f"{argv[1]}: the loop is silent", file=sys.stderr)
        return 1
    gain = PEAK / loudest
    pcm = array.array("h", (max(-32767, min(32767, round(s * gain * 32767))) for s in cut))
    if sys.byteorder != "little":
        pcm.byteswap()
    data = pcm.tobytes()
    with open(argv[3], "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt ")
        f.write(struct.pack("<IHHIIHH", 16, 1, 2, 44100, 44100 * 4, 4, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
