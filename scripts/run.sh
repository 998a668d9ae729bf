#!/usr/bin/env bash
# Builds the three programs and starts the editor (it needs a desktop session).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
echo "Built: build/bin/Quorvandel, build/bin/chandump, build/bin/chanload"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No desktop session here (neither DISPLAY nor WAYLAND_DISPLAY is set): the editor was not started." >&2
  exit 1
fi
exec build/bin/Quorvandel "$@"
