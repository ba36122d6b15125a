#!/usr/bin/env bash
# The README's list of script commands is the one `quillbrook --help` prints from the
# driver's command table.
# usage: readme_script_commands_test.sh QUILLBROOK README
set -euo pipefail
bin=$1
readme=$2
listed=$("$bin" --help | sed -n '/^script commands/,$p' | tail -n +2)
# The first text block after the line naming this test, without the list item's indent.
documented=$(awk '/readme_script_commands/ {seen = 1}
                  seen && !inside && /^ *```text$/ {inside = 1; next}
                  inside && /^ *```$/ {exit}
                  inside {sub(/^  /, ""); print}' "$readme")
[ -n "$listed" ] || { echo "readme script commands: quillbrook --help lists no script commands" >&2; exit 1; }
if [ "$listed" != "$documented" ]; then
  echo "readme script commands: the list in $readme differs from quillbrook --help" \
       "(the table in src/app/script_commands.cpp); copy the help's list into the README:" >&2
  diff -u <(echo "$documented") <(echo "$listed") --label README.md --label "quillbrook --help" >&2 || true
  exit 1
fi
echo "readme script commands: the README lists the $(echo "$listed" | grep -c '^  [a-z]') commands of --help"
