#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (core, tools, editor)
# with the editor's tests on virtual X servers with a window manager, then
# everything again under AddressSanitizer and UndefinedBehaviorSanitizer with
# clang (the editor's tests offscreen there), which also runs the fuzzers of
# the reader and of the report loader for a short, bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/test-displays.sh

jobs=$(nproc)
# Listing the Qt tests at build time needs no display.
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANDEL_WERROR=ON \
  -DQUORVANDEL_QT_TEST_PLATFORM=xcb
cmake --build build -j "$jobs"
# One display for each test that may run at once: tests of focus and of the
# window in front would take the focus from each other on a shared one.
trap stop_test_displays EXIT
start_test_displays "$jobs" "$PWD/build/test-displays.json"
ctest --test-dir build --output-on-failure -j "$jobs" --resource-spec-file "$PWD/build/test-displays.json"
stop_test_displays

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORVANDEL_WITH_EDITOR=ON -DQUORVANDEL_BENCHMARKS=OFF \
  -DQUORVANDEL_SANITIZE=ON -DQUORVANDEL_FUZZ=ON -DQUORVANDEL_WERROR=ON \
  -DQUORVANDEL_QT_TEST_PLATFORM=offscreen
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
