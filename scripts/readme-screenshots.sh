#!/usr/bin/env bash
# Renews the README's screenshots: runs the whole-app walk (the test
# WalkthroughRunTest) in BUILD_DIR (default build) and copies the shots the
# README shows from its screenshot folder into docs/screenshots/.
#   scripts/readme-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots="$build/screenshots/walkthrough"
cmake --build "$build" --target test_screens
ctest --test-dir "$build" -R '^WalkthroughRunTest\.' --output-on-failure
mkdir -p docs/screenshots
for name in home board-word quiz; do
  [ -f "$shots/$name.png" ] || { echo "the walk took no $name.png" >&2; exit 1; }
  cp "$shots/$name.png" "docs/screenshots/$name.png"
done
echo "docs/screenshots/ renewed from $shots"
