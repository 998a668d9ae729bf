#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (core, tools, editor),
# then everything again under AddressSanitizer and UndefinedBehaviorSanitizer
# with clang (the editor's tests offscreen, as in the normal build), which also
# runs the fuzzers of the reader and of the report loader for a short, bounded
# time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANDEL_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORVANDEL_WITH_EDITOR=ON -DQUORVANDEL_BENCHMARKS=OFF \
  -DQUORVANDEL_SANITIZE=ON -DQUORVANDEL_FUZZ=ON -DQUORVANDEL_WERROR=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
