#!/usr/bin/env bash
# Builds talkboard and starts it in a window. Extra arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target talkboard resources
exec ./build/platform/desktop/talkboard "$@"
