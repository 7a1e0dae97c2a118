#!/usr/bin/env python3
"""Whole-program figures against the host's own tools, each with its target.

Builds scratch program directories (the sample's data files, copies of the three programs and
generated description files, fixed seed), then runs each pair A B A B ... for a number of
rounds and prints the medians and the median of the per-round ratios A/B. Every ratio of a
program against a tool is given twice: wall time, and both sides pinned to one core
(taskset -c N), which shows what the worker threads buy.

  conversion  rigon DISK* (plain mode, fresh archive attributes)  vs  cp of the same files, and
              cat of them into /dev/null (the read floor), and cp followed by a flush of each
              copy (the same work as the conversion's); with 300 MB of another program's
              unwritten data on the same file system against without it
  filter      tallimax, key "1" on standard input                 vs  grep -h -E '^[0-9A-Z]'
  reader      time to the first full screen of a 5000-line file in a pty  vs  less -S on a
              UTF-8 copy of it (the same glyphs, long lines chopped as the reader cuts them) in
              the same pty; bytes for one line of scrolling vs the same less, and vs plain less
              on the CP437 file; bytes of a full repaint vs tmux's own capture-pane -e encoding
              of that screen
  scaling     3 MB / 40 files, 30 MB / 400, 116 MB / 400, 1,600 files, one 200 MB file: time
              and peak memory of both sides; a 2 GB sparse file: peak memory
  start-up    each program to its first screen and out again: wall time and peak memory
"""

import argparse
import concurrent.futures
import fcntl
import os
import random
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

SEED = 1995
FILES = 400
LINES = 1000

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


class Lines:
    """Description files of any size from a pool of generated lines (fast for 200 MB)."""

    def __init__(self, rng, pool=20000):
        self.rng = rng
        self.pool = [description_line(rng) + b"\r\n" for _ in range(pool)]

    def file(self, lines):
        start = self.rng.randrange(len(self.pool))
        out = []
        while lines > 0:
            take = min(lines, len(self.pool) - start)
            out.append(b"".join(self.pool[start:start + take]))
            lines -= take
            start = 0
        return b"".join(out)


def make_program_dir(root, sample, bin_dir, name, files):
    """A program directory with the sample's files, the programs and TXT\\ holding files,
    a list of (name, bytes); returns its path and the bytes in TXT."""
    prog = os.path.join(root, name)
    os.makedirs(os.path.join(prog, "TXT"))
    for entry in os.listdir(sample):
        path = os.path.join(sample, entry)
        if os.path.isfile(path):
            shutil.copy(path, prog)
    for p in ("rigon", "tallimax", "tintorax"):
        shutil.copy(os.path.join(bin_dir, p), prog)
    total = 0
    for n, data in files:
        total += len(data)
        with open(os.path.join(prog, "TXT", n), "wb") as f:
            f.write(data)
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


class CopyFlushed:
    """cp of the files, then fdatasync of each copy eight at a time and an fsync of their
    directory: what the conversion does to put its catalog files on the disk. Pinned (cpu
    given), the flushing threads run on cp's core too."""

    def __init__(self, argv, cwd, copy_dir, cpu=None):
        self.copy = Run(argv, cwd)
        self.copy_dir, self.cpu = copy_dir, cpu

    def flush(self, name):
        fd = os.open(os.path.join(self.copy_dir, name), os.O_RDONLY)
        try:
            os.fdatasync(fd)
        finally:
            os.close(fd)

    def __call__(self):
        before = os.sched_getaffinity(0)
        start = time.perf_counter()
        _, rss = self.copy()
        if self.cpu is not None:
            os.sched_setaffinity(0, {self.cpu})
        try:
            with concurrent.futures.ThreadPoolExecutor(8) as pool:
                list(pool.map(self.flush, os.listdir(self.copy_dir)))
            fd = os.open(self.copy_dir, os.O_RDONLY | os.O_DIRECTORY)
            try:
                os.fsync(fd)
            finally:
                os.close(fd)
        finally:
            os.sched_setaffinity(0, before)
        return time.perf_counter() - start, rss


def peak_kib(prog, program):
    """Peak memory of one start-up, measured by /usr/bin/time (a small process)."""
    if not os.path.exists("/usr/bin/time"):
        return float("nan")
    out = os.path.join(prog, "peak.txt")
    Run(["/usr/bin/time", "-f", "%M", "-o", out, "./" + program], prog)()
    with open(out) as f:
        return float(f.read().split()[-1])


def peak_of(argv, cwd, stdin_bytes=None, before=None):
    """Peak memory (MB) of one run, measured by /usr/bin/time (the harness's own memory would
    show in a child's figure from wait4)."""
    if not os.path.exists("/usr/bin/time"):
        return float("nan")
    if before:
        before()
    out = os.path.join(cwd, "peak.txt")
    Run(["/usr/bin/time", "-f", "%M", "-o", out] + argv, cwd, stdin_bytes)()
    with open(out) as f:
        return float(f.read().split()[-1]) / 1024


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


def pinned(argv, cpu):
    return ["taskset", "-c", str(cpu)] + argv


class Table:
    """Rows of figures: what, A, B, A/B and the target; met when the check holds."""

    def __init__(self):
        self.rows = []

    def add(self, what, a, b, value, target, met, unit="ms"):
        self.rows.append((what, a, b, value, target, met, unit))

    def print(self):
        print()
        print("%-52s %10s %10s %8s %10s  %s" % ("figure", "A", "B", "A/B", "target", "met"))
        for what, a, b, value, target, met, unit in self.rows:
            fa = "-" if a is None else ("%.1f %s" % (a, unit) if unit else "%.0f" % a)
            fb = "-" if b is None else ("%.1f %s" % (b, unit) if unit else "%.0f" % b)
            fv = "-" if value is None else "%.2f" % value
            print("%-52s %10s %10s %8s %10s  %s" % (what, fa, fb, fv, target,
                                                    "-" if met is None else ("yes" if met else "NO")))
        checked = [r for r in self.rows if r[5] is not None]
        print("\n%d of %d targets met" % (sum(1 for r in checked if r[5]), len(checked)))


# --- the reader and the terminal, in a pty ---------------------------------------------------

class Pty:
    """A program in a pseudo terminal of 80 x 25 (TERM xterm-256color): what it sends is read
    until it has been quiet for a while."""

    def __init__(self, argv, cwd, quiet=0.1):
        self.quiet = quiet
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        # less -f: shows the CP437 text without asking whether it is a binary file.
        env = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8", LESS="-f", LESSOPEN="",
                   LESSCHARSET="utf-8")
        self.start = time.perf_counter()
        self.proc = subprocess.Popen(argv, cwd=cwd, stdin=slave, stdout=slave, stderr=slave, env=env,
                                     start_new_session=True)
        os.close(slave)

    def send(self, data):
        os.write(self.master, data)

    def collect(self, limit=10.0):
        """Bytes until quiet; returns them and the time of the last byte after the start."""
        out, last = b"", time.perf_counter()
        end = last + limit
        while time.perf_counter() < end:
            r, _, _ = select.select([self.master], [], [], self.quiet)
            if not r:
                break
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                break
            if not chunk:
                break
            out += chunk
            last = time.perf_counter()
        return out, last - self.start

    def resize(self):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.killpg(self.proc.pid, signal.SIGWINCH)

    def close(self):
        try:
            os.killpg(self.proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.proc.wait()
        os.close(self.master)


SCROLLS = 10  # lines scrolled one by one; their mean is the figure


def reader_session(prog):
    """tallimax's reader on its manual: first full screen (time, bytes), one line of scrolling
    at the bottom of a page (mean bytes), a full repaint (bytes)."""
    t = Pty(["./tallimax"], prog)
    t.send(b"A")
    first, when = t.collect()
    t.send(b"\x1bOF")  # End: the last line of the page
    t.collect()
    # less shows one line more (24 rows, no heading): one Down first, so that both sides then
    # bring in the same lines.
    t.send(b"\x1bOB")
    t.collect()
    scroll = 0
    for _ in range(SCROLLS):
        t.send(b"\x1bOB")  # Down: scrolls by one line
        scroll += len(t.collect()[0])
    t.resize()
    repaint, _ = t.collect()
    t.close()
    return when, len(first), scroll / SCROLLS, len(repaint)


# The glyphs of CP437's codes 1-31 and 127, as the reader shows them.
CONTROL_GLYPHS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def utf8_copy(data):
    """The CP437 text with the glyphs the reader shows, in UTF-8 with LF line ends: what less
    then shows is what the reader shows."""
    def glyph(ch):
        code = ord(ch)
        return " " if code == 0 else CONTROL_GLYPHS[code - 1] if code < 32 else "⌂" if code == 127 else ch
    lines = data.split(b"\r\n")
    return "\n".join("".join(glyph(ch) for ch in line.decode("cp437")) for line in lines).encode("utf-8")


def less_session(prog, argv):
    t = Pty(argv, prog)
    first, when = t.collect()
    scroll = 0
    for _ in range(SCROLLS):
        t.send(b"j")  # one line forward
        scroll += len(t.collect()[0])
    t.close()
    return when, len(first), scroll / SCROLLS


def tmux_capture(prog):
    """tmux's own encoding (capture-pane -e) of the reader's screen after the same keys."""
    if not shutil.which("tmux"):
        return None
    sock = "rigon_bench_%d" % os.getpid()
    base = ["tmux", "-L", sock, "-f", "/dev/null"]
    subprocess.run(base + ["new-session", "-d", "-x", "80", "-y", "25", "-c", prog,
                           "env TERM=tmux-256color ./tallimax"], check=True)
    try:
        time.sleep(0.5)
        subprocess.run(base + ["send-keys", "A"], check=True)
        time.sleep(0.5)
        subprocess.run(base + ["send-keys", "End", "Down"], check=True)
        time.sleep(0.5)
        out = subprocess.run(base + ["capture-pane", "-e", "-p"], check=True, capture_output=True).stdout
        return len(out)
    finally:
        subprocess.run(base + ["kill-server"], capture_output=True)


# --- the runs --------------------------------------------------------------------------------

def tmpfs_dir(need):
    """/dev/shm when it is a tmpfs with room for need bytes, else None."""
    try:
        with open("/proc/mounts") as f:
            if not any(line.split()[1:3] == ["/dev/shm", "tmpfs"] for line in f):
                return None
        st = os.statvfs("/dev/shm")
    except OSError:
        return None
    return "/dev/shm" if st.f_bavail * st.f_frsize > need else None


def conversion_parts(prog):
    txt = os.path.join(prog, "TXT")
    kat = os.path.join(prog, "KAT")

    def fresh():
        # New files count as archive-set: forget the attribute records and the old output.
        shutil.rmtree(kat, ignore_errors=True)
        attr = os.path.join(txt, ".dosattr")
        if os.path.exists(attr):
            os.unlink(attr)
        os.sync()
    return kat, fresh


def copy_parts(root):
    copy_dir = os.path.join(root, "copy")

    def fresh():
        shutil.rmtree(copy_dir, ignore_errors=True)
        os.makedirs(copy_dir)
        os.sync()
    return copy_dir, fresh


def conversion_against_cp(rounds, wrap, prog, files_arg, copy_dir, fresh_conversion, fresh_copy):
    """The conversion and cp of the same files into a fresh directory, alternated; returns the
    conversion's run and the times of both sides."""
    conv = Run(wrap(["./rigon", "DISK*"]), prog)
    cp = Run(wrap(["cp"] + files_arg + [copy_dir]), prog)
    ra, rb = alternate(rounds, conv, cp, fresh_conversion, fresh_copy)
    return conv, ra, rb


def names_in(prog):
    txt = os.path.join(prog, "TXT")
    return [os.path.join("TXT", n) for n in sorted(os.listdir(txt)) if n.endswith(".TXT")]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample", required=True)
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--scaling-rounds", type=int, default=3)
    ap.add_argument("--keep", action="store_true", help="keep the scratch directory")
    args = ap.parse_args()
    args.bin, args.sample = os.path.abspath(args.bin), os.path.abspath(args.sample)
    rounds = max(1, args.rounds)
    srounds = max(1, args.scaling_rounds)
    cpu = sorted(os.sched_getaffinity(0))[-1]
    load_before = os.getloadavg()

    root = tempfile.mkdtemp(prefix="rigon_bench_")
    table = Table()
    try:
        rng = random.Random(SEED)
        print("compare: generating %d description files of %d lines (seed %d) ..." % (FILES, LINES, SEED))
        files = [("DISK%04d.TXT" % i, description_file(rng, LINES)) for i in range(1, FILES + 1)]
        prog, total = make_program_dir(root, args.sample, args.bin, "prog", files)
        lines = Lines(rng)
        # The reader's file: 5000 lines as the manual.
        reader_file = lines.file(5000)
        with open(os.path.join(prog, "TALLIMAX.ANL"), "wb") as f:
            f.write(reader_file)
        # less on the same lines: chopped at the screen width as the reader cuts them (-S),
        # in the same glyphs.
        with open(os.path.join(prog, "TALLIMAX.UTF"), "wb") as f:
            f.write(utf8_copy(reader_file))
        print("compare: %d files, %.1f MB in %s; pinned runs on cpu %d" % (FILES, total / 1e6, prog, cpu))
        files_arg = names_in(prog)
        kat, fresh_conversion = conversion_parts(prog)
        sides = [("wall", lambda a: a)]
        if shutil.which("taskset"):
            sides.append(("pinned", lambda a: pinned(a, cpu)))
        copy_dir, fresh_copy = copy_parts(root)

        # --- conversion against cp and the read floor, wall and pinned ---------------------
        # Both sides write new files into a new directory, the file system flushed (untimed)
        # before each side.
        for label, wrap in sides:
            conv, ra, rb = conversion_against_cp(rounds, wrap, prog, files_arg, copy_dir, fresh_conversion,
                                                 fresh_copy)
            written = len([n for n in os.listdir(kat) if n.endswith(".KAT")])
            if written != len(files_arg):
                sys.exit("compare: the conversion wrote %d of %d catalog files" % (written, len(files_arg)))
            r = median_ratio(ra, rb)
            limit = 1.5 if label == "wall" else 2.5
            table.add("conversion 30 MB vs cp (%s)" % label, ms(ra), ms(rb), r, "<= %.1f" % limit, r <= limit)
            cat = Run(wrap(["cat"] + files_arg), prog)
            ra, rb = alternate(rounds, conv, cat, fresh_conversion, os.sync)
            table.add("conversion 30 MB vs cat > /dev/null (%s)" % label, ms(ra), ms(rb), median_ratio(ra, rb),
                      "-", None)
            copy_flushed = CopyFlushed(wrap(["cp"] + files_arg + [copy_dir]), prog, copy_dir,
                                       cpu if label == "pinned" else None)
            ra, rb = alternate(rounds, conv, copy_flushed, fresh_conversion, fresh_copy)
            table.add("conversion vs cp + fdatasync of each copy (%s)" % label, ms(ra), ms(rb),
                      median_ratio(ra, rb), "-", None)

        # --- the same on tmpfs, where a flush costs nothing -----------------------------------
        # What the conversion itself costs against cp, without the disk's cache flushes that
        # putting the catalog files on a disk takes (the rows above).
        shm = tmpfs_dir(2 * total)
        if shm:
            shm_root = tempfile.mkdtemp(prefix="rigon_bench_", dir=shm)
            try:
                shm_prog, _ = make_program_dir(shm_root, args.sample, args.bin, "prog", files)
                shm_kat, shm_fresh = conversion_parts(shm_prog)
                shm_copy, shm_fresh_copy = copy_parts(shm_root)
                for label, wrap in sides:
                    _, ra, rb = conversion_against_cp(rounds, wrap, shm_prog, files_arg, shm_copy, shm_fresh,
                                                      shm_fresh_copy)
                    r = median_ratio(ra, rb)
                    limit = 1.5 if label == "wall" else 2.5
                    # Shown against the disk rows' target, not counted as one of the targets.
                    table.add("conversion vs cp, both on tmpfs (%s)" % label, ms(ra), ms(rb), r,
                              "(<= %.1f)" % limit, None)
            finally:
                shutil.rmtree(shm_root, ignore_errors=True)

        # --- conversion with another program's unwritten data -------------------------------
        other = os.path.join(root, "other.bin")
        conv = Run(["./rigon", "DISK*"], prog)

        def dirty():
            fresh_conversion()
            with open(other, "wb") as f:
                block = os.urandom(1 << 20)
                for _ in range(300):
                    f.write(block)

        def clean():
            if os.path.exists(other):
                os.unlink(other)
            fresh_conversion()
        ra, rb = alternate(rounds, conv, conv, dirty, clean)
        clean()
        r = median_ratio(ra, rb)
        table.add("conversion with 300 MB unwritten elsewhere vs without", ms(ra), ms(rb), r, "<= 1.3", r <= 1.3)

        # --- filter against grep, wall and pinned ------------------------------------------
        grep_out = os.path.join(root, "grep.txt")
        for label, wrap in sides:
            filt = Run(wrap(["./tallimax"]), prog, stdin_bytes=b"1")
            grep = Run(wrap(["grep", "-h", "-E", "^[0-9A-Z]"] + files_arg), prog, stdout=grep_out)
            ra, rb = alternate(rounds, filt, grep, os.sync, os.sync)
            r = median_ratio(ra, rb)
            limit = 0.7 if label == "wall" else 1.0
            table.add("filter 30 MB vs grep -E (%s)" % label, ms(ra), ms(rb), r, "<= %.1f" % limit, r <= limit)
        with open(os.path.join(prog, "TALLIMAX.TXT"), "rb") as f:
            result_lines = f.read().count(b"\r\n")
        with open(grep_out, "rb") as f:
            grep_lines = f.read().count(b"\n")
        if result_lines - 3 * len(files_arg) != grep_lines:
            sys.exit("compare: tallimax kept %d lines, grep %d" % (result_lines - 3 * len(files_arg), grep_lines))

        # --- the reader and the terminal ----------------------------------------------------
        if shutil.which("less"):
            mine, theirs, plain = [], [], []
            for _ in range(rounds):
                mine.append(reader_session(prog))
                theirs.append(less_session(prog, ["less", "-S", "TALLIMAX.UTF"]))
                plain.append(less_session(prog, ["less", "TALLIMAX.ANL"]))
            t_mine = statistics.median(m[0] for m in mine) * 1000
            t_less = statistics.median(m[0] for m in theirs) * 1000
            r = t_mine / t_less
            table.add("reader: first full screen, 5000 lines, vs less -S", t_mine, t_less, r, "<= 2.0", r <= 2.0)
            s_mine = statistics.median(m[2] for m in mine)
            s_less = statistics.median(m[2] for m in theirs)
            r = s_mine / max(1, s_less)
            table.add("terminal bytes: one line of scrolling (mean of %d) vs less -S" % SCROLLS, s_mine, s_less, r,
                      "<= 2.0", r <= 2.0, "")
            # less as it stands on the CP437 file: wraps long lines, shows bytes >= 0x80 as <xx>.
            s_plain = statistics.median(m[2] for m in plain)
            table.add("  the same vs plain less on the CP437 file", s_mine, s_plain, s_mine / max(1, s_plain), "-",
                      None, "")
            repaint = statistics.median(m[3] for m in mine)
            captured = tmux_capture(prog)
            if captured:
                r = repaint / captured
                table.add("terminal bytes: full repaint vs capture-pane -e", repaint, captured, r, "<= 1.1",
                          r <= 1.1, "")

        # --- scaling series -----------------------------------------------------------------
        # Each set is made when its turn comes (the largest hold 200 MB).
        series = [
            ("3 MB / 40 files", lambda: [("DISK%04d.TXT" % i, lines.file(1000)) for i in range(1, 41)]),
            ("30 MB / 400 files", lambda: files),
            ("116 MB / 400 files", lambda: [("DISK%04d.TXT" % i, lines.file(3900)) for i in range(1, 401)]),
            ("1,600 files", lambda: [("D%07d.TXT" % i, lines.file(1000)) for i in range(1, 1601)]),
            ("one 200 MB file", lambda: [("GROSS.TXT", lines.file(2700000))]),
        ]
        for what, make_files in series:
            sprog, stotal = make_program_dir(root, args.sample, args.bin, "s%d" % len(table.rows), make_files())
            sfiles = names_in(sprog)
            skat, sfresh = conversion_parts(sprog)
            conv = Run(["./rigon", "*"], sprog)
            cp = Run(["cp"] + sfiles + [copy_dir], sprog)
            ra, rb = alternate(srounds, conv, cp, sfresh, fresh_copy)
            table.add("scaling %s: conversion vs cp" % what, ms(ra), ms(rb), median_ratio(ra, rb), "-", None)
            pa = peak_of(["./rigon", "*"], sprog, before=sfresh)
            pb = peak_of(["cp"] + sfiles + [copy_dir], sprog, before=fresh_copy)
            table.add("  peak memory MB, conversion vs cp", pa, pb, None, "< 16", pa < 16, "")
            filt = Run(["./tallimax"], sprog, stdin_bytes=b"1")
            grep = Run(["grep", "-h", "-E", "^[0-9A-Z]"] + sfiles, sprog, stdout=grep_out)
            ra, rb = alternate(srounds, filt, grep, os.sync, os.sync)
            table.add("scaling %s: filter vs grep" % what, ms(ra), ms(rb), median_ratio(ra, rb), "-", None)
            pa = peak_of(["./tallimax"], sprog, b"1")
            pb = peak_of(["sh", "-c", 'grep -h -E "^[0-9A-Z]" "$@" > /dev/null', "grep"] + sfiles, sprog)
            table.add("  peak memory MB, filter vs grep", pa, pb, None, "< 16", pa < 16, "")
            if what == "one 200 MB file":
                # Against a file of just its first 5000 lines: the rest may cost at most twice
                # what head -n 5000 takes for the big file.
                big = os.path.join(sprog, "TXT", "GROSS.TXT")
                with open(big, "rb") as f:
                    head_bytes = b"".join(f.readline() for _ in range(5000))
                fprog, _ = make_program_dir(root, args.sample, args.bin, "first5000", [("GROSS.TXT", head_bytes)])
                fkat, ffresh = conversion_parts(fprog)
                small = Run(["./rigon", "*"], fprog)
                ra, rb = alternate(srounds * 3, conv, small, sfresh, ffresh)
                head = Run(["head", "-n", "5000", os.path.join("TXT", "GROSS.TXT")], sprog)
                rh, _ = alternate(srounds * 3, head, head)
                extra, head_ms = ms(ra) - ms(rb), ms(rh)
                table.add("200 MB file: conversion minus its first 5000 lines", extra, head_ms, extra / head_ms,
                          "<= 2.0", extra <= 2 * head_ms)
                shutil.rmtree(fprog, ignore_errors=True)
            shutil.rmtree(sprog, ignore_errors=True)

        # A sparse file of 2 GB (zeros, no line end): both read all of it, in flat memory.
        sprog, _ = make_program_dir(root, args.sample, args.bin, "sparse", [])
        with open(os.path.join(sprog, "TXT", "LEER.TXT"), "wb") as f:
            f.truncate(2 << 30)
        _, sfresh = conversion_parts(sprog)
        sfresh()
        t0 = time.perf_counter()
        pc = peak_of(["./rigon", "*"], sprog, before=sfresh)
        tc = (time.perf_counter() - t0) * 1000
        t0 = time.perf_counter()
        pf = peak_of(["./tallimax"], sprog, b"1")
        tf = (time.perf_counter() - t0) * 1000
        table.add("2 GB sparse file: conversion peak MB (time ms)", pc, tc, None, "< 16", pc < 16, "")
        table.add("2 GB sparse file: filter peak MB (time ms)", pf, tf, None, "< 16", pf < 16, "")
        shutil.rmtree(sprog, ignore_errors=True)

        # --- start-up -----------------------------------------------------------------------
        start_rounds = max(rounds, 21)
        baseline = Run(["true"], prog)
        for p in ("rigon", "tallimax", "tintorax"):
            ra, rb = alternate(start_rounds, Run(["./" + p], prog), baseline)
            table.add("start-up %s (B: true)" % p, ms(ra), ms(rb), None, "< 10 ms", ms(ra) < 10)
            peak = peak_kib(prog, p) / 1024
            table.add("start-up %s peak memory MB" % p, peak, None, None, "< 8", peak < 8, "")

        table.print()
        load_after = os.getloadavg()
        print("machine: %d cores; load average %.2f %.2f %.2f before, %.2f %.2f %.2f after" %
              ((os.cpu_count() or 0,) + load_before + load_after))
        print("(rounds %d, scaling %d; times are medians and include the process start, which 'true' shows)" %
              (rounds, srounds))
    finally:
        if args.keep:
            print("compare: kept", root)
        else:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
