"""Small helpers the check scripts of the real program share (imported from scripts/)."""

import math


def pixels(path):
    """The RGB triples of a raw 8-bit RGB file, as bytes of 3."""
    data = open(path, "rb").read()
    return [data[i : i + 3] for i in range(0, len(data) - 2, 3)]


def correlation(a, b):
    """Pearson correlation of two sequences over their common length (0 when either is flat)."""
    n = min(len(a), len(b))
    if n == 0:
        return 0.0
    a, b = a[:n], b[:n]
    ma, mb = sum(a) / n, sum(b) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    den = math.sqrt(sum((x - ma) ** 2 for x in a) * sum((y - mb) ** 2 for y in b))
    return cov / den if den else 0.0
