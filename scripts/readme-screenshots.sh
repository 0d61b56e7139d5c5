#!/usr/bin/env bash
# Renews the README's screenshots from the scripted runs of the suite: the
# home screen of the whole-app walk, the free board with a word dragged onto
# it, and a spelling quiz with its hint shown. Runs those tests in BUILD_DIR
# (default build) and copies the shots into docs/screenshots/.
#   scripts/readme-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots="$build/screenshots"
cmake --build "$build" --target test_screens
ctest --test-dir "$build" -R '^(WalkthroughRunTest|BoardRunTest|QuizRunTest)\.' --output-on-failure
mkdir -p docs/screenshots
copy() {
  [ -f "$shots/$1" ] || { echo "no $shots/$1: did its run take it?" >&2; exit 1; }
  cp "$shots/$1" "docs/screenshots/$2.png"
}
copy walkthrough/home.png home
copy board-drag/board-cat.png board-word
copy quiz-play/hint.png quiz
echo "docs/screenshots/ renewed from $shots"
