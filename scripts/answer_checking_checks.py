#!/usr/bin/env python3
"""Picture checks for scripts/answer_checking.sh and scripts/word_trainer.sh, standard library only.

  mark <seen.rgb> <expected.rgb> <other.rgb>
      raw RGB crops of the same size: the screen where a mark should be, the mark picture that
      should be there and the other one; the screen must be close to the expected picture and
      clearly nearer to it than to the other
  changed <before.rgb> <after.rgb>
      the same place before and after: enough of it must have changed (a mark or a text appeared)
  same <before.rgb> <after.rgb>
      the same place before and after: it must look the same (a page shown again as it was)
"""
import sys

from check_helpers import pixels


def distance(a, b):
    """Mean absolute difference per channel, 0 … 255."""
    pa, pb = pixels(a), pixels(b)
    if len(pa) != len(pb) or not pa:
        sys.exit(f"{a} and {b} differ in size")
    return sum(abs(x - y) for p, q in zip(pa, pb) for x, y in zip(p, q)) / (3 * len(pa))


def check_mark(seen, expected, other):
    near, far = distance(seen, expected), distance(seen, other)
    print(f"mark: {near:.1f} from the expected picture, {far:.1f} from the other one")
    if near > 25 or far < 2 * near:
        sys.exit("the expected mark is not there")


def check_changed(before, after):
    pa, pb = pixels(before), pixels(after)
    changed = sum(1 for p, q in zip(pa, pb) if max(abs(x - y) for x, y in zip(p, q)) > 40)
    share = changed / max(1, len(pa))
    print(f"changed: {share:.0%} of the pixels")
    if share < 0.05:
        sys.exit("nothing appeared")


def check_same(before, after):
    d = distance(before, after)
    print(f"same: {d:.2f} apart")
    if d > 2:
        sys.exit("the place does not look as it did")


if __name__ == "__main__":
    if sys.argv[1:2] == ["mark"] and len(sys.argv) == 5:
        check_mark(*sys.argv[2:5])
    elif sys.argv[1:2] == ["changed"] and len(sys.argv) == 4:
        check_changed(*sys.argv[2:4])
    elif sys.argv[1:2] == ["same"] and len(sys.argv) == 4:
        check_same(*sys.argv[2:4])
    else:
        sys.exit(__doc__)
