#!/usr/bin/env python3
"""Whole-program timings against the host's own tools.

Builds a scratch program directory (the sample's data files, copies of the three programs and
a generated catalog of description files, fixed seed), then runs each pair A B A B ... for a
number of rounds and prints the medians and the median of the per-round ratios A/B:

  conversion  rigon DISK* (plain mode, fresh archive attributes)  vs  cp of the same files,
              cat of them, cp + sync, and the catalog files written bare and flushed
  filter      tallimax, key "1" on standard input                 vs  grep -h -E '^[0-9A-Z]'
  reader      tallimax, key "A": the manual (20 MB) in the reader vs  wc -l of the manual
  start-up    each program to its first screen and out again: wall time and peak memory
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SEED = 1995
FILES = 400
LINES = 1000
MANUAL_BYTES = 20 << 20

WORDS = [w.encode("cp437") for w in (
    "Programm Spiel Diskette Grafik Utility mit und für Version Daten Drucker Handbuch "
    "Shareware Demo Text Übersicht Lernprogramm Schule Mathematik Musik Fenster Maus "
    "Adressen Verwaltung Kalender Spiele Abenteuer Editor Treiber Farben Hilfe").split()]
FRAME = b"\xcd" * 78


def description_line(rng):
    """One line of a description file in the catalog's style, about 75 bytes."""
    kind = rng.randrange(20)
    if kind == 0:
        return b""
    if kind <= 6:  # an order line; the marks decide the filter kinds 2 to 5
        first = bytes([rng.choice(b"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")])
        text = first + b"-%04d  " % rng.randrange(10000) + b" ".join(rng.choices(WORDS, k=5))
        text = text[:58].ljust(60)
        return text + rng.choice([b"|DM 12,80", b"|HD  9,50", b"|    6,00", b"|DD  6,00"])
    if kind == 7:
        return FRAME
    if kind == 8:
        return b"\t" + b" ".join(rng.choices(WORDS, k=8))
    lead = rng.choice([b"   ", b"  ", b" ", b"- ", b"\xf9 ", b"\x84"])
    return lead + b" ".join(rng.choices(WORDS, k=10)) + b" " * rng.randrange(12) + b"."


def description_file(rng, lines):
    return b"\r\n".join(description_line(rng) for _ in range(lines)) + b"\r\n"


def make_program_dir(root, sample, bin_dir):
    prog = os.path.join(root, "prog")
    os.makedirs(os.path.join(prog, "TXT"))
    for name in os.listdir(sample):
        path = os.path.join(sample, name)
        if os.path.isfile(path):
            shutil.copy(path, prog)
    for p in ("rigon", "tallimax", "tintorax"):
        shutil.copy(os.path.join(bin_dir, p), prog)
    rng = random.Random(SEED)
    total = 0
    for i in range(1, FILES + 1):
        data = description_file(rng, LINES)
        total += len(data)
        with open(os.path.join(prog, "TXT", "DISK%04d.TXT" % i), "wb") as f:
            f.write(data)
    # The filter's manual becomes a 20 MB text file.
    with open(os.path.join(prog, "TALLIMAX.ANL"), "wb") as f:
        n = 0
        while n < MANUAL_BYTES:
            block = description_file(rng, 2000)
            f.write(block)
            n += len(block)
    return prog, total


class Run:
    """One timed process: wall seconds, peak resident memory (KiB), exit status.

    posix_spawn starts the child without copying this interpreter first, so the child's peak
    memory is its own."""

    def __init__(self, argv, cwd, stdin_bytes=None, stdout=None):
        self.argv = argv
        self.cwd, self.stdout = cwd, stdout
        self.stdin_path = None
        if stdin_bytes is not None:
            fd, self.stdin_path = tempfile.mkstemp(prefix="keys_", dir=cwd)
            os.write(fd, stdin_bytes)
            os.close(fd)

    def __call__(self):
        actions = [(os.POSIX_SPAWN_OPEN, 0, self.stdin_path or os.devnull, os.O_RDONLY, 0),
                   (os.POSIX_SPAWN_OPEN, 1, self.stdout or os.devnull, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
                   (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
        env = dict(os.environ, LC_ALL="C")
        exe = shutil.which(self.argv[0], path=self.cwd + os.pathsep + os.environ.get("PATH", "")) \
            if "/" not in self.argv[0] else os.path.join(self.cwd, self.argv[0])
        os.chdir(self.cwd)
        start = time.perf_counter()
        pid = os.posix_spawn(exe, self.argv, env, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            sys.exit("compare: %r ended with status %d" % (self.argv, code))
        return wall, usage.ru_maxrss


class BareWrite:
    """Writes the given files as new files into a directory and flushes the file system."""

    def __init__(self, directory, files):
        self.directory, self.files = directory, files

    def __call__(self):
        start = time.perf_counter()
        for name, data in self.files:
            fd = os.open(os.path.join(self.directory, name), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
            os.write(fd, data)
            os.close(fd)
        os.sync()
        return time.perf_counter() - start, 0


def peak_kib(prog, program):
    """Peak memory of one start-up. A child's own figure from wait4 would include the memory of
    this interpreter it was started from, so /usr/bin/time (a small process) measures it."""
    if not os.path.exists("/usr/bin/time"):
        return float("nan")
    out = os.path.join(prog, "peak.txt")
    Run(["/usr/bin/time", "-f", "%M", "-o", out, "./" + program], prog)()
    with open(out) as f:
        return float(f.read().split()[-1])


def alternate(rounds, a, b, before_a=None, before_b=None):
    """A B A B ...; returns the lists of (wall, rss) of each side."""
    ra, rb = [], []
    for _ in range(rounds):
        if before_a:
            before_a()
        ra.append(a())
        if before_b:
            before_b()
        rb.append(b())
    return ra, rb


def median_ratio(ra, rb):
    return statistics.median(x[0] / y[0] for x, y in zip(ra, rb))


def ms(runs):
    return statistics.median(r[0] for r in runs) * 1000


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample", required=True)
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--keep", action="store_true", help="keep the scratch directory")
    args = ap.parse_args()
    rounds = max(1, args.rounds)

    root = tempfile.mkdtemp(prefix="rigon_bench_")
    try:
        print("compare: generating %d description files of %d lines (seed %d) ..." % (FILES, LINES, SEED))
        prog, total = make_program_dir(root, args.sample, args.bin)
        txt = os.path.join(prog, "TXT")
        names = sorted(n for n in os.listdir(txt) if n.endswith(".TXT"))
        print("compare: %d files, %.1f MB in %s" % (len(names), total / 1e6, prog))
        rows = []

        # --- conversion -------------------------------------------------------------------
        kat = os.path.join(prog, "KAT")
        copy_dir = os.path.join(root, "copy")

        # Both sides write new files into a new directory: the conversion 400 catalog files into
        # a fresh KAT, cp the 400 description files (30 MB, more bytes than the catalog files)
        # into a fresh directory. Before each run the file system is flushed (untimed): the
        # conversion ends with one flush of its file system, which must not wait for the bytes
        # the previous cp left dirty; cp itself never flushes, so the floor stays the cheaper one.
        def fresh_conversion():
            # New files count as archive-set: forget the attribute records and the old output.
            shutil.rmtree(kat, ignore_errors=True)
            attr = os.path.join(txt, ".dosattr")
            if os.path.exists(attr):
                os.unlink(attr)
            os.sync()

        def fresh_copy():
            shutil.rmtree(copy_dir, ignore_errors=True)
            os.makedirs(copy_dir)
            os.sync()

        conv = Run(["./rigon", "DISK*"], prog)
        files = [os.path.join("TXT", n) for n in names]
        cp = Run(["cp"] + files + [copy_dir], prog)
        ra, rb = alternate(rounds, conv, cp, fresh_conversion, fresh_copy)
        written = len([n for n in os.listdir(kat) if n.endswith(".KAT")])
        if written != len(names):
            sys.exit("compare: the conversion wrote %d of %d catalog files" % (written, len(names)))
        rows.append(("conversion: rigon DISK* vs cp", ms(ra), ms(rb), median_ratio(ra, rb), "<= 2.0"))
        cat = Run(["cat"] + files, prog, stdout=os.path.join(root, "all.txt"))
        ra2, rb2 = alternate(rounds, conv, cat, fresh_conversion, os.sync)
        rows.append(("conversion: rigon DISK* vs cat", ms(ra2), ms(rb2), median_ratio(ra2, rb2), "<= 2.0"))
        # The conversion's files are on the disk when it ends (before the cleared attributes are
        # stored); cp followed by sync is the same work done by the host's tools.
        cp_sync = Run(["sh", "-c", 'cp "$@" && sync -f .', "cp_sync"] + files + [copy_dir], prog)
        ra3, rb3 = alternate(rounds, conv, cp_sync, fresh_conversion, fresh_copy)
        rows.append(("conversion: rigon DISK* vs cp+sync", ms(ra3), ms(rb3), median_ratio(ra3, rb3), "-"))
        # The disk's own floor: the catalog files' bytes written as new files and flushed, and
        # nothing else (no reading, no coding).
        catalog = []
        for n in sorted(os.listdir(kat)):
            with open(os.path.join(kat, n), "rb") as f:
                catalog.append((n, f.read()))
        ra4, rb4 = alternate(rounds, conv, BareWrite(copy_dir, catalog), fresh_conversion, fresh_copy)
        rows.append(("conversion: rigon vs write+sync", ms(ra4), ms(rb4), median_ratio(ra4, rb4), "-"))

        # --- filter -----------------------------------------------------------------------
        # Both sides write a result of 8.5 MB, grep over its previous one: cut to nothing and
        # written again, that file is flushed when grep closes it, and the flush would still be
        # running in the next side's time. So the file system is flushed (untimed) before each.
        filt = Run(["./tallimax"], prog, stdin_bytes=b"1")
        grep = Run(["grep", "-h", "-E", "^[0-9A-Z]"] + files, prog, stdout=os.path.join(root, "grep.txt"))
        ra, rb = alternate(rounds, filt, grep, os.sync, os.sync)
        with open(os.path.join(prog, "TALLIMAX.TXT"), "rb") as f:
            result_lines = f.read().count(b"\r\n")
        with open(os.path.join(root, "grep.txt"), "rb") as f:
            grep_lines = f.read().count(b"\n")
        # Each file adds its head line, a blank line after it and one at its end.
        if result_lines - 3 * len(names) != grep_lines:
            sys.exit("compare: tallimax kept %d lines, grep %d" % (result_lines - 3 * len(names), grep_lines))
        rows.append(("filter 1: tallimax vs grep -E", ms(ra), ms(rb), median_ratio(ra, rb), "<= 0.7"))

        # --- reader -----------------------------------------------------------------------
        reader = Run(["./tallimax"], prog, stdin_bytes=b"A")
        wc = Run(["wc", "-l", "TALLIMAX.ANL"], prog)
        ra, rb = alternate(rounds, reader, wc, os.sync, os.sync)
        rows.append(("reader: 20 MB manual vs wc -l", ms(ra), ms(rb), median_ratio(ra, rb), "<= 2.0"))

        # --- start-up ---------------------------------------------------------------------
        start_rounds = max(rounds, 21)
        baseline = Run(["true"], prog)
        starts = []
        for p in ("rigon", "tallimax", "tintorax"):
            ra, rb = alternate(start_rounds, Run(["./" + p], prog), baseline)
            starts.append((p, ms(ra), peak_kib(prog, p) / 1024, ms(rb)))

        print()
        print("%-34s %10s %10s %8s %8s" % ("comparison (median of %d rounds)" % rounds, "A ms", "B ms",
                                           "A/B", "target"))
        for name, a, b, ratio, target in rows:
            print("%-34s %10.1f %10.1f %8.2f %8s" % (name, a, b, ratio, target))
        print()
        print("%-34s %10s %10s %12s" % ("start-up to first screen and out", "wall ms", "peak MB",
                                        "'true' ms"))
        for p, wall, peak, base in starts:
            print("%-34s %10.2f %10.2f %12.2f" % (p, wall, peak, base))
        print("(targets: start-up < 10 ms and < 8 MB; %d rounds; times include the harness's"
              " process start, which 'true' shows)" % start_rounds)
    finally:
        if args.keep:
            print("compare: kept", root)
        else:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
