#!/usr/bin/env bash
# Renews the README's screenshots from the whole-app walk of the suite
# (WalkthroughRunTest): the home screen, the free board with a word on it,
# and a spelling quiz with its first help shown. Runs the walk in BUILD_DIR
# (default build) and copies the shots into docs/screenshots/.
#   scripts/readme-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots="$build/screenshots"
cmake --build "$build" --target test_screens
ctest --test-dir "$build" -R '^WalkthroughRunTest\.' --output-on-failure
mkdir -p docs/screenshots
copy() {
  [ -f "$shots/$1" ] || { echo "no $shots/$1: did its run take it?" >&2; exit 1; }
  cp "$shots/$1" "docs/screenshots/$2.png"
}
copy walkthrough/home.png home
copy walkthrough/board-word.png board-word
copy walkthrough/quiz.png quiz
echo "docs/screenshots/ renewed from $shots"
