#!/usr/bin/env python3
"""Makes the walkthrough page from a driver script with a screenshot per step group.

The whole-game script (tests/scripts/whole_game.txt) is used once it exists; until then the
steps in docs/walkthrough/steps.txt. In the script, "## Title" starts a step group and
"#> text" lines say what the page tells the player about it.
Run from anywhere after building: docs/walkthrough/make.py
"""
import html
import pathlib
import subprocess
import sys
import tempfile

here = pathlib.Path(__file__).resolve().parent
root = here.parent.parent
whole_game = root / "tests" / "scripts" / "whole_game.txt"
source = whole_game if whole_game.exists() else here / "steps.txt"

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

for old in here.glob("step-*.png"):
    old.unlink()
script = []
for n, (_, _, commands) in enumerate(groups, 1):
    script += commands
    script.append(f"shot {here / f'step-{n}.png'}")
with tempfile.TemporaryDirectory() as data:
    run = subprocess.run([str(root / "build" / "quillbrook"), "--headless", "--data-dir", data, "--script", "-"],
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
(here / "index.html").write_text(page)
print(f"wrote {here / 'index.html'} with {len(groups)} steps from {source.relative_to(root)}")
