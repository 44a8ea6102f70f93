#!/usr/bin/env python3
"""Turns a score (assets/music/*.score) into a Standard MIDI File.

usage: score_to_midi.py SCORE OUT.mid [--passes N] [--tail SECONDS]

A score is plain text, one statement a line; '#' at the start of a word starts a comment:

    tempo 80                      beats per minute (60000000 / tempo must be whole microseconds)
    beats 4                       beats per bar
    bars 24                       the length of one pass: every track must fill it exactly
    instrument NAME PROGRAM CHANNEL VOLUME PAN [REVERB]
                                  General MIDI program 0-127, channel 0-15 (9: drums), 0-127 each
    track NAME: TOKENS...         appends the tokens to the instrument's part (lines may repeat)

Tokens: a note "c4" "f#3" "bb2" (c4 is MIDI 60) or a drum ("kick", "snare", "hat", ...), or a
chord of them joined by '+', or a rest "r"; each with an optional "/BEATS" length (else the
length before); "!V" sets the velocity (1-127) of what follows; "[ ... ]*N" repeats a group.

The score is written N passes one after the other (default 2) and the file ends TAIL seconds
after the last pass (default 4), so that a renderer lets the last notes ring out: the second
pass, cut out of the rendering, loops without a seam because the first pass's tail flows into it.
"""
import re
import struct
import sys

PPQ = 480
NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "tom": 45, "pedal": 44,
         "ohat": 46, "mtom": 47, "htom": 50, "crash": 49, "ride": 51, "tamb": 54, "shaker": 70}


class ScoreError(Exception):
    pass


def pitch_of(word):
    if word in DRUMS:
        return DRUMS[word]
    m = re.fullmatch(r"([a-g])(#|b)?(-?\d)", word)
    if not m:
        raise ScoreError(f'"{word}" is not a note or drum')
    value = NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, None: 0}[m.group(2)] + 12 * (int(m.group(3)) + 1)
    if not 0 <= value <= 127:
        raise ScoreError(f'"{word}" is out of the MIDI range')
    return value


def expand(tokens):
    """Flattens "[ ... ]*N" groups."""
    stack = [[]]
    for tok in tokens:
        if tok == "[":
            stack.append([])
        elif tok.startswith("]"):
            m = re.fullmatch(r"\]\*(\d+)", tok)
            if not m or len(stack) < 2:
                raise ScoreError(f'"{tok}" closes no group (write "]*N")')
            group = stack.pop()
            stack[-1].extend(group * int(m.group(1)))
        else:
            stack[-1].append(tok)
    if len(stack) != 1:
        raise ScoreError("a group is not closed")
    return stack[0]


def parse(text):
    score = {"tempo": None, "beats": 4, "bars": None, "instruments": {}, "parts": {}}
    for number, raw in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", raw).strip()
        if not line:
            continue
        try:
            if line.startswith("track "):
                head, _, rest = line.partition(":")
                name = head.split()[1]
                if name not in score["instruments"]:
                    raise ScoreError(f'track "{name}" has no instrument line before it')
                score["parts"].setdefault(name, []).extend(rest.replace("[", " [ ").split())
                continue
            words = line.split()
            if words[0] in ("tempo", "beats", "bars") and len(words) == 2:
                score[words[0]] = int(words[1])
            elif words[0] == "instrument" and len(words) in (6, 7):
                values = [int(w) for w in words[2:]]
                if len(values) == 4:
                    values.append(40)
                program, channel, volume, pan, reverb = values
                if not (0 <= program <= 127 and 0 <= channel <= 15 and all(0 <= v <= 127 for v in (volume, pan, reverb))):
                    raise ScoreError("instrument values out of range")
                score["instruments"][words[1]] = (program, channel, volume, pan, reverb)
            else:
                raise ScoreError(f'cannot read "{line}"')
        except (ScoreError, ValueError) as e:
            raise ScoreError(f"line {number}: {e}")
    if not score["tempo"] or not score["bars"]:
        raise ScoreError("a score needs tempo and bars")
    if 60000000 % score["tempo"]:
        raise ScoreError("60000000 / tempo must be whole microseconds")
    if (score["bars"] * score["beats"] * (60000000 // score["tempo"]) * 441) % 10000:
        raise ScoreError("a pass must last a whole number of samples at 44.1 kHz")
    return score


def part_events(tokens, pass_ticks, track):
    """(tick, kind, pitch, velocity) of one pass of a part; checks it fills the pass."""
    events, tick, length, velocity = [], 0, PPQ, 90
    for tok in expand(tokens):
        if tok.startswith("!"):
            velocity = int(tok[1:])
            if not 1 <= velocity <= 127:
                raise ScoreError(f"track {track}: velocity {velocity} out of range")
            continue
        body, _, beats = tok.partition("/")
        if beats:
            length = round(float(beats) * PPQ)
            if length <= 0:
                raise ScoreError(f'track {track}: "{tok}" has no length')
        if body != "r":
            for word in body.split("+"):
                pitch = pitch_of(word)
                # A hair of silence between repeated notes keeps their attacks.
                events.append((tick, 1, pitch, velocity))
                events.append((tick + max(1, length - PPQ // 48), 0, pitch, 0))
        tick += length
    if tick != pass_ticks:
        raise ScoreError(f"track {track} lasts {tick / PPQ} beats, not {pass_ticks / PPQ}")
    return events


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def chunk(events, end_tick):
    data, last = bytearray(), 0
    # At one tick: settings first, then the notes that end, then those that start.
    def order(event):
        kind = event[1][0] & 0xF0
        return (event[0], 2 if kind == 0x90 else 1 if kind == 0x80 else 0)

    for tick, payload in sorted(events, key=order):
        data += varlen(tick - last) + payload
        last = tick
    data += varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def to_midi(score, passes, tail_seconds):
    pass_ticks = score["bars"] * score["beats"] * PPQ
    us_per_beat = 60000000 // score["tempo"]
    end_tick = passes * pass_ticks + round(tail_seconds * 1e6 / us_per_beat * PPQ)
    tracks = [chunk([(0, b"\xff\x51\x03" + us_per_beat.to_bytes(3, "big")),
                     (0, b"\xff\x58\x04" + bytes([score["beats"], 2, 24, 8]))], end_tick)]
    for name, (program, channel, volume, pan, reverb) in score["instruments"].items():
        if name not in score["parts"]:
            raise ScoreError(f'instrument "{name}" has no track')
        one = part_events(score["parts"][name], pass_ticks, name)
        events = [(0, bytes([0xC0 | channel, program])), (0, bytes([0xB0 | channel, 7, volume])),
                  (0, bytes([0xB0 | channel, 10, pan])), (0, bytes([0xB0 | channel, 91, reverb]))]
        for p in range(passes):
            for tick, on, pitch, velocity in one:
                status = (0x90 if on else 0x80) | channel
                events.append((p * pass_ticks + tick, bytes([status, pitch, velocity if on else 64])))
        tracks.append(chunk(events, end_tick))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    return header + b"".join(tracks)


def main(argv):
    args = argv[1:]
    passes, tail = 2, 4.0
    if "--passes" in args:
        i = args.index("--passes")
        passes = int(args[i + 1])
        del args[i:i + 2]
    if "--tail" in args:
        i = args.index("--tail")
        tail = float(args[i + 1])
        del args[i:i + 2]
    if len(args) != 2:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    try:
        with open(args[0], encoding="utf-8") as f:
            score = parse(f.read())
        midi = to_midi(score, passes, tail)
    except (ScoreError, OSError, ValueError) as e:
        print(f"{args[0]}: {e}", file=sys.stderr)
        return 1
    with open(args[1], "wb") as f:
        f.write(midi)
    # The loop's length in samples at 44.1 kHz, for the renderer's cut.
    samples = score["bars"] * score["beats"] * (60000000 // score["tempo"]) * 441 // 10000
    print(samples)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
