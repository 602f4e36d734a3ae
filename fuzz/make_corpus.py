#!/usr/bin/env python3
"""Writes the tiny BMP seed files in fuzz/corpus: one per variant family."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def bmp(header_size, width, height, bpp, compression=0, masks=(), palette=(), pixels=b"",
        colours_used=0):
    core = header_size == 12
    if core:
        header = struct.pack("<IHHHH", 12, width, height, 1, bpp)
    else:
        header = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bpp, compression,
                             len(pixels), 2835, 2835, colours_used, 0)
        inside = list(masks)[: (header_size - 40) // 4] if header_size > 40 else []
        header += b"".join(struct.pack("<I", m) for m in inside)
        header = header.ljust(header_size, b"\0")
        if header_size == 40:
            header += b"".join(struct.pack("<I", m) for m in masks)
    table = b"".join(bytes(c) + (b"" if core else b"\0") for c in palette)
    offset = 14 + len(header) + len(table)
    size = offset + len(pixels)
    return b"BM" + struct.pack("<IHHI", size, 0, 0, offset) + header + table + pixels


def rows(data, stride):
    return b"".join(r.ljust(stride, b"\0") for r in data)


SEEDS = {
    "rgb24.bmp": bmp(40, 3, 2, 24, pixels=rows([b"\x01\x02\x03" * 3, b"\xff\x80\x00" * 3], 12)),
    "core1.bmp": bmp(12, 5, 2, 1, palette=[(0, 0, 0), (255, 255, 255)],
                     pixels=rows([b"\xa8", b"\x50"], 4)),
    "topdown4.bmp": bmp(40, 3, -2, 4, palette=[(i * 16, 0, 255 - i * 16) for i in range(16)],
                        pixels=rows([b"\x12\x30", b"\xfe\xd0"], 4)),
    "rle8.bmp": bmp(40, 4, 3, 8, 1, palette=[(0, 0, 0), (0, 0, 255), (0, 255, 0)],
                    colours_used=3,
                    pixels=bytes([2, 1, 0, 2, 1, 1, 0, 3, 1, 2, 1, 0, 0, 0, 4, 2, 0, 1])),
    "rle4.bmp": bmp(40, 6, 2, 4, 2, palette=[(i * 16, i * 8, i) for i in range(16)],
                    pixels=bytes([5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 2, 1, 0, 0, 1])),
    "v4_565.bmp": bmp(108, 2, 2, 16, 3, masks=(0xF800, 0x07E0, 0x001F, 0),
                      pixels=rows([b"\x1f\x00\xe0\x07", b"\x00\xf8\xff\xff"], 4)),
    "v5_32.bmp": bmp(124, 2, 1, 32, 3, masks=(0xFF, 0xFF00, 0xFF0000, 0xFF000000),
                     pixels=b"\x10\x20\x30\x40\xff\x00\x80\xff"),
    "info40_bitfields32.bmp": bmp(40, 1, 2, 32, 3, masks=(0x3FF00000, 0xFFC00, 0x3FF),
                                  pixels=b"\xff\x03\x00\x00\x00\x00\xf0\x3f"),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
