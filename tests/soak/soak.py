"""Runs one part of the soak on one program. scripts/soak runs them all, and docs/soak.md says what they do."""

import argparse
import random
import sys
import time
from collections import Counter
from concurrent.futures import ProcessPoolExecutor, as_completed
from itertools import groupby

import inputs
import kills
import quits


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jobs", type=int, default=4, help="how many games run side by side")
    parser.add_argument("--seed", type=int, default=1, help="of the first run; each further run takes the next")
    parser.add_argument("program")
    parts = parser.add_subparsers(dest="part", required=True)
    for name, module in {"inputs": inputs, "kills": kills, "quits": quits}.items():
        part = parts.add_parser(name, description=module.__doc__)
        part.set_defaults(module=module)
        module.add_options(part)
    return parser.parse_args()


def run_one(run, program, seed, task):
    random.seed(seed)
    return run(program, seed, task)


def print_figures(figures):
    for heading, entries in groupby(sorted(figures.items()), key=lambda entry: entry[0][0]):
        print(f"  {heading}: " + ", ".join(f"{name} {count:,}" for (_, name), count in entries))


def main():
    """A part's `tasks` says what runs to make. Its `run` makes one, and gives its figures by heading and name, or
    raises an AssertionError."""
    options = parse_options()
    start = time.monotonic()
    figures, failures = Counter(), 0
    with ProcessPoolExecutor(options.jobs) as pool:
        runs = {pool.submit(run_one, options.module.run, options.program, seed, task): seed
                for seed, task in enumerate(options.module.tasks(options), options.seed)}
        for run in as_completed(runs):
            try:
                figures += run.result()
            except AssertionError as fault:
                failures += 1
                print(f"{options.part}, seed {runs[run]}: FAILED\n{fault}\n", flush=True)
    print(f"{options.part}: {len(runs) - failures} of {len(runs)} runs passed in {time.monotonic() - start:.0f} s")
    print_figures(figures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
