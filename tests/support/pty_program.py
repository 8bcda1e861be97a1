"""A program on a pseudo-terminal of its own: keys typed to it one by one,
what it writes read back with the time each piece arrived, and, under
strace, the write calls it made for each key.

    with PtyProgram([viewer], env, trace=True) as program:
        program.settle()
        answer = program.press("d")    # answer.size, answer.seconds
    program.writes()                   # one count per key pressed

There is nothing on the other side but this reader: no terminal answers
queries, nothing is drawn. Standard library only.
"""

import fcntl
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time

STRACE = shutil.which("strace")

# "1234 1700000000.123456 write(1, ..." as strace -f -ttt writes it; a call
# cut in two by another process's call is logged as unfinished and then
# resumed, and counted once.
_WRITE = re.compile(r"^\d+\s+(\d+\.\d+) (?:write|writev)\(")


class Answer:
    """What came back for one key: its bytes and the time from the key to
    the last of them."""

    def __init__(self, size, seconds):
        self.size, self.seconds = size, seconds


class PtyProgram:
    """Starts `argv` with `env` on a new terminal of `columns` by `rows`, as
    the leader of its session, so that /dev/tty is that terminal. With
    `trace`, under strace, which logs the time of every write call. With
    `cpus`, the program runs only on those processors."""

    def __init__(self, argv, env, columns=80, rows=25, trace=False, cpus=None):
        self.dir = tempfile.mkdtemp(prefix="pty-program-")
        self.log = os.path.join(self.dir, "writes.log") if trace else None
        self.keys = []  # when each key was sent, as strace tells the time
        if trace:
            if STRACE is None:
                raise RuntimeError("strace is needed to count write calls (Debian package strace)")
            argv = [STRACE, "-f", "-qq", "-ttt", "-e", "trace=write,writev", "-e", "signal=none", "-o",
                    self.log, "--"] + list(argv)
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

        def prepare():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            if cpus:
                os.sched_setaffinity(0, cpus)

        self.process = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, env=env,
                                        start_new_session=True, close_fds=True, preexec_fn=prepare)
        os.close(slave)
        self.master = master
        self.received = 0
        self._writes = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    @property
    def pid(self):
        """The program's own process, or strace's when traced."""
        return self.process.pid

    def _read(self, wait):
        """Reads what is there within `wait` seconds: its size, 0 for none."""
        ready, _, _ = select.select([self.master], [], [], wait)
        if not ready:
            return 0
        try:
            data = os.read(self.master, 1 << 16)
        except OSError:  # the program has ended and closed the terminal
            return 0
        self.received += len(data)
        return len(data)

    def settle(self, quiet=0.3, timeout=10.0):
        """Reads until nothing came for `quiet` seconds; returns the bytes
        read and the time the last of them arrived (None for none)."""
        size, last = 0, None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            got = self._read(quiet)
            if not got:
                break
            size += got
            last = time.monotonic()
        return size, last

    def press(self, key, quiet=0.15, timeout=10.0):
        """Types `key` and reads the answer until it has been quiet for
        `quiet` seconds."""
        self.settle(quiet=0.05)
        self.keys.append(time.time())
        sent = time.monotonic()
        os.write(self.master, key.encode())
        size, last = self.settle(quiet=quiet, timeout=timeout)
        return Answer(size, (last - sent) if last is not None else None)

    def close(self):
        if self.master is None:
            return
        ended = time.time()
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
            except OSError:
                pass
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        os.close(self.master)
        self.master = None
        if self.log is not None:
            times = []
            with open(self.log) as f:
                for line in f:
                    match = _WRITE.match(line)
                    if match:
                        times.append(float(match.group(1)))
            marks = self.keys + [ended]
            self._writes = [sum(1 for t in times if marks[i] <= t < marks[i + 1]) for i in range(len(self.keys))]
        shutil.rmtree(self.dir, ignore_errors=True)

    def writes(self):
        """After close, with `trace`: for each key pressed, how many write
        calls the program made from it to the next key (or to the close)."""
        return self._writes
