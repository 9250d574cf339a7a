#!/usr/bin/env python3
"""Builds the corpus of mail-quoted replies in this folder.

Plays an e-mail game with `vortana-cli mail` (a seeded chooser: captures
first, now and then a prisoner tender) and keeps its records after 38, 39 and
40 half-moves, plays a second short game, and writes the replies a mail
program makes of them: top- and bottom-posted, quoted with "> ", ">" or "| ",
trimmed before and after "endvortgm", re-flowed (format=flowed), re-wrapped,
quoted three deep, two games, a damaged quote beside a complete record. What
each reply must give is in expected.txt: "opens N" (the record with N
half-moves is read) or "refused WORDS" (the message holds WORDS).

Run it from anywhere:  make_corpus.py path/to/vortana-cli
The files it writes are committed; the tests only read them.

game-40-previous-version.vor is game-40.vor as the previous version of the
program writes it (without check letters): `record decode` of game-40.vor
by this version, then `record encode` by the previous one.
marker-in-name-previous-version.vor is a new game of the previous version,
which let a game be named "The beginvortgm match" and then could not open it:
`mail new --game-name "The beginvortgm match" --name Ann --password "ann pw"
--square 0 --opening 3`.
"""

import json
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cli, args):
    done = subprocess.run([cli] + args, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"vortana-cli {' '.join(args)} failed: {done.stderr}")
    return json.loads(done.stdout)


def play_game(cli, folder, name, seed, keep):
    """Plays until the record has max(keep) half-moves; returns {halfMoves: record text}."""
    black = ("Ann", "ann pw")
    white = ("Bob", "bob pw")
    chance = random.Random(seed)
    path = os.path.join(folder, "0.vor")
    state = run(cli, ["mail", "new", "--game-name", name, "--name", black[0], "--password", black[1],
                      "--square", "0", "--opening", "3", "--out", path])
    records = {}
    mover, step, joined = "white", 0, False
    while state["halfMoves"] < max(keep):
        if state["gameType"] == "review":
            raise SystemExit(f"seed {seed}: the game ended after {state['halfMoves']} half-moves")
        me = white if mover == "white" else black
        args = [path, "--password", me[1]]
        if mover == "white" and not joined:
            args += ["--name", me[0]]
        state = run(cli, ["mail", "show"] + args)
        if state["turn"] != "yours":
            raise SystemExit(f"seed {seed}: not {mover}'s turn")
        if state["halfMoves"] == 1:
            choice = ["--square", "3", "--row", "1"]
            joined = True
        elif "tender" in state:
            if state["tender"]["canRefuse"]:
                choice = ["--refuse"]
            else:
                choice = ["--answer"] + [str(p) for p in state["tender"]["answers"][0]]
        elif state["tenders"] and chance.random() < 0.3:
            choice = ["--tender"] + [str(p) for p in state["tenders"][0]]
        else:
            rows = state["candidates"]
            pick = chance.randrange(len(rows))
            for index, row in enumerate(rows):
                values = [int(v) for v in row.split()]
                if any(values[(p - 1) * 7 + 5] == 4 for p in range(1, 25)) and chance.random() < 0.5:
                    pick = index
            choice = ["--row", str(pick + 1)]
        step += 1
        out = os.path.join(folder, f"{step}.vor")
        state = run(cli, ["mail", "move"] + args + choice + ["--comment", f"Move {step}, your turn.", "--out", out])
        path = out
        if state["halfMoves"] in keep:
            with open(path, "rb") as f:
                records[state["halfMoves"]] = f.read().decode("latin-1")
        if state["turn"] != "yours":
            mover = "black" if mover == "white" else "white"
    return records


def other_last_move(cli, folder, older, newest):
    """The record of `older` continued by another half-move than the one `newest` holds."""
    source = os.path.join(folder, "branch.vor")
    with open(source, "wb") as f:
        f.write(older.encode("latin-1"))
    for password in ("bob pw", "ann pw"):
        state = run(cli, ["mail", "show", source, "--password", password])
        if state["turn"] != "yours":
            continue
        for row in range(1, len(state["candidates"]) + 1):
            out = os.path.join(folder, f"branch-{row}.vor")
            run(cli, ["mail", "move", source, "--password", password, "--row", str(row),
                      "--comment", "Move 40, your turn.", "--out", out])
            with open(out, "rb") as f:
                text = f.read().decode("latin-1")
            if text != newest:
                return text
    raise SystemExit("no other half-move")


def lines(text):
    return text.split("\r\n")[:-1]


def join(rows, eol="\r\n"):
    return "".join(row + eol for row in rows)


def quoted(text, mark="> "):
    return join([mark + row if row else mark.rstrip() for row in lines(text)])


def flowed(text):
    """Quoted as a format=flowed mail program quotes: a blank at the end of every line."""
    return join([row + " " for row in lines(text)])


def rewrapped(text, width=40):
    out = []
    for row in lines(text):
        while len(row) > width:
            out.append(row[:width])
            row = row[width:]
        out.append(row)
    return join(out)


def until_end_line(text):
    """The record as far as its end line, the comments trimmed off."""
    rows = lines(text)
    return join(rows[:rows.index("endvortgm") + 1])


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    cli = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        game = play_game(cli, folder, "Lunch match", 4, {38, 39, 40})
        branch = other_last_move(cli, folder, game[39], game[40])
    with tempfile.TemporaryDirectory() as folder:
        other = play_game(cli, folder, "Evening match", 3, {5})[5]
    new, old, older = game[40], game[39], game[38]
    said = "On Tuesday Ann wrote:\r\n"
    mid = lines(old)
    changed = mid[:]
    changed[10] = changed[10][:7] + ("a" if changed[10][7] != "a" else "b") + changed[10][8:]
    replies = {
        "top-posted": (new + "\r\n" + said + quoted(old), "opens 40"),
        "bottom-posted": (said + quoted(old) + "\r\nMy move:\r\n" + new, "opens 40"),
        "bottom-posted-trimmed-after-end-line": (said + quoted(until_end_line(old)) + "\r\n" + new, "opens 40"),
        "top-posted-trimmed-after-end-line": (new + said + quoted(until_end_line(old)), "opens 40"),
        "trimmed-before-end-line": (said + quoted(join(mid[:20])) + "\r\n" + new, "opens 40"),
        "trimmed-at-its-head": (said + quoted(join(mid[2:])) + "\r\n" + new, "opens 40"),
        "trimmed-in-the-middle": (said + quoted(join(mid[:12] + mid[20:])) + "\r\n" + new, "opens 40"),
        "quote-mark-without-blank": (said + quoted(old, ">") + new, "opens 40"),
        "bar-quotes": (new + said + quoted(old, "| "), "opens 40"),
        "format-flowed-quote": (said + quoted(flowed(old)) + "\r\n" + new, "opens 40"),
        "format-flowed-new-record": (flowed(new) + said + quoted(old), "opens 40"),
        "rewrapped-quote": (new + said + quoted(rewrapped(old)), "opens 40"),
        "rewrapped-new-record": (rewrapped(new) + said + quoted(old), "refused re-wrapped"),
        "three-levels": (new + said + quoted(old + said + quoted(older)), "opens 40"),
        "three-levels-bottom-posted": (quoted(quoted(older) + old) + new, "opens 40"),
        "three-levels-lf": ((new + said + quoted(old + said + quoted(older))).replace("\r\n", "\n"), "opens 40"),
        "two-games": (new + said + quoted(other), "refused more than one game"),
        "damaged-quote-beside-new": (new + said + quoted(join(changed)), "opens 40"),
        "damaged-quote-above-new": (said + quoted(join(changed)) + new, "opens 40"),
        "damaged-record-beside-new-unquoted": (join(changed) + new, "refused may be newer"),
        "new-record-cut-short": (join(lines(new)[:30]) + said + quoted(old), "refused end line \"endvortgm\" is missing"),
        "same-record-twice": (new + said + quoted(new), "opens 40"),
        "two-different-newest": (new + said + quoted(branch), "refused cannot be told"),
        "forwarded-reply": (quoted(new + said + quoted(old)), "opens 40"),
        "only-an-older-record": (said + quoted(old), "opens 39"),
    }
    with open(os.path.join(HERE, "expected.txt"), "w", newline="\n") as manifest:
        for name in sorted(replies):
            text, expected = replies[name]
            with open(os.path.join(HERE, name + ".txt"), "wb") as f:
                f.write(text.encode("latin-1"))
            manifest.write(f"{name}.txt {expected}\n")
    for rows, text in sorted(game.items()):
        with open(os.path.join(HERE, f"game-{rows}.vor"), "wb") as f:
            f.write(text.encode("latin-1"))


if __name__ == "__main__":
    main()
