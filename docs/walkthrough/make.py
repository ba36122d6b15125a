#!/usr/bin/env python3
"""Makes the walkthrough page from a driver script with a screenshot per step group.

The whole-game script (tests/scripts/whole_game.txt) is used once it exists; until then the
steps in docs/walkthrough/steps.txt. In the script, "## Title" starts a step group and
"#> text" lines say what the page tells the player about it.
Run from anywhere after building: docs/walkthrough/make.py [--binary build/quillbrook]

With --check nothing is written: the page is made in a scratch folder and compared with the
checked-in one, its text exactly and its pictures pixel by pixel. Text drawn by another build
of the font stack may land a pixel over at its edges, so a pixel only counts as changed when
nothing within one pixel of it in the other picture comes close to its colour.
"""
import argparse
import html
import pathlib
import subprocess
import sys
import tempfile

here = pathlib.Path(__file__).resolve().parent
root = here.parent.parent
whole_game = root / "tests" / "scripts" / "whole_game.txt"
source = whole_game if whole_game.exists() else here / "steps.txt"
sys.path.insert(0, str(root / "tests" / "web"))
import png  # noqa: E402  (the tests' own PNG reader)

# A channel this close counts as the same colour; this many changed pixels still match.
COLOUR_STEP = 64
CHANGED_PIXELS = 100


def read_groups():
    groups = []  # (title, [text], [commands])
    for line in source.read_text().splitlines():
        if line.startswith("## "):
            groups.append((line[3:].strip(), [], []))
        elif line.startswith("#>"):
            if groups:
                groups[-1][1].append(line[2:].strip())
        elif groups:
            groups[-1][2].append(line)
        elif line.strip() and not line.startswith("#"):
            sys.exit(f"{source}: commands before the first '## ' group")
    return groups


def make(groups, binary, out):
    """Plays the groups, a picture after each, and writes the page into `out`."""
    for old in out.glob("step-*.png"):
        old.unlink()
    script = []
    for n, (_, _, commands) in enumerate(groups, 1):
        script += commands
        script.append(f"shot {out / f'step-{n}.png'}")
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([str(binary), "--headless", "--data-dir", data, "--script", "-"],
                             input="\n".join(script) + "\n", text=True)
    if run.returncode != 0:
        sys.exit("the driver stopped; the page was not written")
    sections = []
    for n, (title, text, _) in enumerate(groups, 1):
        sections.append(
            f'<section id="step-{n}"><h2>{n}. {html.escape(title)}</h2>'
            f'<p>{html.escape(" ".join(text))}</p>'
            f'<img src="step-{n}.png" width="240" height="400" alt="{html.escape(title)}"></section>')
    page = (here / "template.html").read_text()
    page = page.replace("{{source}}", html.escape(source.relative_to(root).as_posix()))
    page = page.replace("{{steps}}", "\n".join(sections))
    (out / "index.html").write_text(page)


def changed_pixels(made, kept):
    """Pixels of either picture with no colour near theirs within one pixel in the other."""
    w1, h1, rows1 = png.read_rgb(made.read_bytes())
    w2, h2, rows2 = png.read_rgb(kept.read_bytes())
    if (w1, h1) != (w2, h2):
        return w1 * h1

    def unmatched(rows_a, rows_b, x, y):
        colour = rows_a[y][3 * x:3 * x + 3]
        for ny in range(max(0, y - 1), min(h1, y + 2)):
            for nx in range(max(0, x - 1), min(w1, x + 2)):
                other = rows_b[ny][3 * nx:3 * nx + 3]
                if all(abs(c - o) <= COLOUR_STEP for c, o in zip(colour, other)):
                    return False
        return True

    count = 0
    for y in range(h1):
        if rows1[y] == rows2[y]:
            continue
        for x in range(w1):
            if rows1[y][3 * x:3 * x + 3] != rows2[y][3 * x:3 * x + 3] and (
                    unmatched(rows1, rows2, x, y) or unmatched(rows2, rows1, x, y)):
                count += 1
    return count


def check(groups, binary):
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch)
        make(groups, binary, out)
        problems = []
        if (out / "index.html").read_text() != (here / "index.html").read_text():
            problems.append("index.html: the steps' titles or texts differ from the script's")
        made = sorted(p.name for p in out.glob("step-*.png"))
        kept = sorted(p.name for p in here.glob("step-*.png"))
        if made != kept:
            problems.append(f"pictures: the script makes {len(made)}, {len(kept)} are checked in")
        for name in sorted(set(made) & set(kept), key=lambda n: int(n[5:-4])):
            if (out / name).read_bytes() == (here / name).read_bytes():
                continue
            count = changed_pixels(out / name, here / name)
            if count > CHANGED_PIXELS:
                problems.append(f"{name}: {count} pixels changed")
    if problems:
        print("the checked-in walkthrough is out of date; remake it with docs/walkthrough/make.py:")
        for problem in problems:
            print("  " + problem)
        sys.exit(1)
    print(f"the checked-in walkthrough matches its {len(groups)} steps from {source.relative_to(root)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the checked-in page, write nothing")
    parser.add_argument("--binary", type=pathlib.Path, default=root / "build" / "quillbrook")
    args = parser.parse_args()
    groups = read_groups()
    if args.check:
        check(groups, args.binary)
    else:
        make(groups, args.binary, here)
        print(f"wrote {here / 'index.html'} with {len(groups)} steps from {source.relative_to(root)}")


main()
