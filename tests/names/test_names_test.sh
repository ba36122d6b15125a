#!/usr/bin/env bash
# Every test name as ctest lists it stays short enough to read on one line, and none carries
# the parameter gtest printed beside it.
# usage: test_names_test.sh CTEST BUILD_DIR
set -euo pipefail
ctest_command=$1 build_dir=$2
max=100
names=$("$ctest_command" --test-dir "$build_dir" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "test names: ctest listed no tests" >&2; exit 1; }
bad=$(awk -v max="$max" 'length($0) > max || /GetParam\(\)/' <<< "$names")
if [ -n "$bad" ]; then
  echo "test names over $max characters or with a printed parameter:" >&2
  echo "$bad" >&2
  exit 1
fi
echo "$(wc -l <<< "$names") test names, none over $max characters"
