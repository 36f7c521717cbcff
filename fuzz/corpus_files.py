"""What every seed-corpus maker shares: where the files go, how they are written, and the
cut-short and byte-flipped copies made of well-formed seeds."""
import os
import sys


def output_dir(script):
    """The folder named on the command line, else "corpus" next to the calling script."""
    here = os.path.dirname(os.path.abspath(script))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus")
    os.makedirs(out_dir, exist_ok=True)
    return out_dir


def write_seeds(out_dir, blobs, suffix=""):
    """Writes the blobs as seed-000<suffix>, seed-001<suffix>, ... and returns how many."""
    count = 0
    for index, data in enumerate(blobs):
        with open(os.path.join(out_dir, "seed-%03d%s" % (index, suffix)), "wb") as f:
            f.write(data)
        count += 1
    return count


def cut_and_replaced(rng, seeds, replaced_bytes):
    """For every non-empty seed: its first half, then a copy with random bytes replaced."""
    variants = []
    for seed in seeds:
        if not seed:
            continue
        variants.append(seed[:len(seed) // 2])
        flipped = bytearray(seed)
        for _ in range(replaced_bytes):
            flipped[rng.randrange(len(flipped))] = rng.randrange(256)
        variants.append(bytes(flipped))
    return variants
