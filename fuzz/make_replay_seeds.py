#!/usr/bin/env python3
"""Writes the replay reader's seed corpus (fuzz/corpus/replay/) in the layout of
game/replay/replay_file.h: a header with a real profile (fuzz/corpus/nrbf/profile.dat), frames
with every kind of input event, a screen change, a checksum and the end; the same cut off in a
frame; and one with a checksum out of step, which the reader refuses."""
import pathlib
import struct

here = pathlib.Path(__file__).resolve().parent
out = here / "corpus" / "replay"


def varint(v):
    b = bytearray()
    while v >= 0x80:
        b.append((v & 0x7F) | 0x80)
        v >>= 7
    b.append(v)
    return bytes(b)


def string(s):
    return varint(len(s)) + s


def f32(v):
    return struct.pack("<f", v)


def zigzag(v):
    return (v << 1) ^ (v >> 63)


PARTS = [b"clock", b"battle", b"economy", b"map", b"bases", b"robots", b"bugs", b"defences",
         b"field", b"fog", b"camera", b"interface", b"random", b"other"]


def header(level=0, difficulty=0):
    profile = (here / "corpus" / "nrbf" / "profile.dat").read_bytes()
    h = b"TAVRREPL\x01" + string(b"0.1.0") + varint(level) + varint(difficulty)
    h += struct.pack("<Q", 42) + varint(540) + varint(960) + string(profile)
    h += varint(len(PARTS)) + b"".join(string(p) for p in PARTS)
    return h


def pointer(kind, pointer_id, x, y, mouse=False):
    return bytes([kind | (0x10 if mouse else 0)]) + varint(zigzag(pointer_id)) + f32(x) + f32(y)


def frame(seconds, events=()):
    if not events:
        return b"f" + f32(seconds)
    return b"F" + f32(seconds) + varint(len(events)) + b"".join(events)


def every_event():
    body = frame(1 / 60)
    body += frame(0.017, [pointer(0, 1, 270.5, 480.0), pointer(1, 1, 271.0, 470.0),
                          pointer(2, 1, 272.0, 460.0), pointer(3, 0, 10.0, 20.0, mouse=True)])
    body += frame(0.016, [b"\x04" + f32(-1.0) + f32(300.0) + f32(420.0), b"\x05\x06", b"\x06\x06",
                          b"\x27", b"\x07", b"\x28", b"\x08"])
    body += b"S" + varint(960) + varint(540) + frame(0.018)
    body += b"C" + varint(4) + struct.pack("<d", 0.05) + b"".join(struct.pack("<Q", i) for i in range(len(PARTS)))
    body += frame(0.0) + b"E"
    return header(level=3, difficulty=2) + body


def main():
    out.mkdir(parents=True, exist_ok=True)
    whole = every_event()
    (out / "every_event.replay").write_bytes(whole)
    (out / "cut_in_a_frame.replay").write_bytes(whole[: len(whole) - 40])
    step = header() + frame(0.01) + b"C" + varint(2) + struct.pack("<d", 0.0) + bytes(8 * len(PARTS))
    (out / "checksum_out_of_step.replay").write_bytes(step)


if __name__ == "__main__":
    main()
