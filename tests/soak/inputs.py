"""Lets the random player of vesko-soak loose on the whole game."""

import os
import signal
import subprocess
import threading
from collections import Counter, deque

from shares import split

INPUTS_PER_RUN = 10_000
"""So that a failure is soon repeated."""
HANG_SECONDS = 120
ENVIRONMENT = {
    "ASAN_OPTIONS": "handle_abort=1:malloc_context_size=12",
    # Next to nothing is filled, so the software renderer's threads would cost more than they save.
    "LP_NUM_THREADS": "0",
} | os.environ


def add_options(parser):
    parser.add_argument("count", type=int, help="inputs to make")


def tasks(options):
    return split(options.count, INPUTS_PER_RUN)


def abort_when_silent(process, heard):
    """Under Address Sanitizer, the signal shows where the game hangs."""
    while heard.wait(HANG_SECONDS) and process.poll() is None:
        heard.clear()
    process.send_signal(signal.SIGABRT)


def run(program, seed, count):
    command = [program, str(seed), str(count)]
    figures, last_notes, other_lines = Counter(), deque(maxlen=40), []
    with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True) as process:
        heard = threading.Event()
        threading.Thread(target=abort_when_silent, args=(process, heard), daemon=True).start()
        for line in process.stdout:
            heard.set()
            match line.rstrip("\n").split("\t"):
                case "input", what, screen, _:
                    figures.update([("inputs", "all"), ("inputs", what), ("inputs by screen", screen)])
                case kind, what, _:
                    figures[kind + "s", what] += 1
                case _:
                    other_lines.append(line)
                    continue
            last_notes.append(line)

    if process.returncode != 0:
        raise AssertionError("".join([*last_notes, *other_lines]) + f"Exit code {process.returncode} after "
                             f"{figures['inputs', 'all']} inputs. To repeat it: {' '.join(command)}")
    return figures
