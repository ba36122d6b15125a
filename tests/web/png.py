"""Just enough PNG reading to compare two screenshots: 8-bit RGB or RGBA, not interlaced."""
import struct
import zlib


def read_rgb(data):
    """(width, height, rows of bytes R, G, B per pixel) of a PNG file's bytes."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f'unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})')
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        rows.append(bytes(line) if channels == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
    return width, height, rows


def difference(first, second, threshold=48):
    """The share of pixels whose colour differs by more than `threshold` in some channel."""
    w1, h1, a = read_rgb(first)
    w2, h2, b = read_rgb(second)
    if (w1, h1) != (w2, h2):
        raise ValueError(f'sizes differ: {w1}x{h1} and {w2}x{h2}')
    differing = 0
    for row_a, row_b in zip(a, b):
        for x in range(0, len(row_a), 3):
            if max(abs(row_a[x] - row_b[x]), abs(row_a[x + 1] - row_b[x + 1]), abs(row_a[x + 2] - row_b[x + 2])) > threshold:
                differing += 1
    return differing / (w1 * h1)
