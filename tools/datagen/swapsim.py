#!/usr/bin/env python3
"""Measures the points a swap earns on a plain board, to back params.POINTS_PER_SWAP.

A 9 x 9 board, a random valid swap each turn, matches of 3+ in lines (and 2 x 2
squares unless --no-squares), cascades after refill. Power-ups and hero skills are
left out, so real play earns somewhat more. Points follow the game's scoring: a
match of n chips gives each chip max(1, round(10 * 2^(n-3) / n) - 3).

    swapsim.py                  six, five and four colours
    swapsim.py --colors 6 --swaps 2000 --seed 7
"""

import argparse
import random

SIZE = 9


def runs(board):
    """Cells of every line of 3 or more, as sets."""
    found = []
    for horizontal in (True, False):
        for a in range(SIZE):
            b = 0
            while b < SIZE:
                cell = (lambda i: (i, a)) if horizontal else (lambda i: (a, i))
                colour = board[cell(b)]
                end = b
                while end + 1 < SIZE and board[cell(end + 1)] == colour:
                    end += 1
                if end - b >= 2:
                    found.append({cell(i) for i in range(b, end + 1)})
                b = end + 1
    return found


def squares(board):
    found = []
    for x in range(SIZE - 1):
        for y in range(SIZE - 1):
            quad = {(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)}
            if len({board[c] for c in quad}) == 1:
                found.append(quad)
    return found


def matches(board, with_squares):
    merged = []
    for group in runs(board) + (squares(board) if with_squares else []):
        for m in merged:
            if m & group:
                m |= group
                break
        else:
            merged.append(set(group))
    return merged


def chip_points(count):
    return max(1, round(10 * 2 ** (count - 3) / count) - 3)


def settle(board, colours, with_squares, rng):
    """Clears matches and refills until the board is quiet; returns the points."""
    total = 0
    while True:
        groups = matches(board, with_squares)
        if not groups:
            return total
        cleared = set().union(*groups)
        total += sum(chip_points(len(g)) * len(g) for g in groups)
        for x in range(SIZE):
            kept = [board[(x, y)] for y in range(SIZE) if (x, y) not in cleared]
            column = kept + [rng.randrange(colours) for _ in range(SIZE - len(kept))]
            for y in range(SIZE):
                board[(x, y)] = column[y]


def swap(board, a, b):
    board[a], board[b] = board[b], board[a]


def valid_swaps(board, with_squares):
    out = []
    for x in range(SIZE):
        for y in range(SIZE):
            for b in ((x + 1, y), (x, y + 1)):
                if b[0] < SIZE and b[1] < SIZE:
                    swap(board, (x, y), b)
                    if matches(board, with_squares):
                        out.append(((x, y), b))
                    swap(board, (x, y), b)
    return out


def points_per_swap(colours, with_squares, swaps, seed):
    rng = random.Random(seed)

    def fresh():
        board = {(x, y): rng.randrange(colours) for x in range(SIZE) for y in range(SIZE)}
        settle(board, colours, with_squares, rng)
        return board

    board, total, done = fresh(), 0, 0
    while done < swaps:
        options = valid_swaps(board, with_squares)
        if not options:
            board = fresh()
            continue
        swap(board, *rng.choice(options))
        total += settle(board, colours, with_squares, rng)
        done += 1
    return total / swaps


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--colors", type=int, choices=range(3, 7))
    parser.add_argument("--swaps", type=int, default=400)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--no-squares", action="store_true")
    args = parser.parse_args()
    for colours in [args.colors] if args.colors else [6, 5, 4]:
        value = points_per_swap(colours, not args.no_squares, args.swaps, args.seed)
        print(f"{colours} colours: {value:.1f} points a swap")


if __name__ == "__main__":
    main()
