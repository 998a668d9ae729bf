#!/bin/sh
# Runs a Qt test program on the X display that ctest handed to it: each
# display serves one test at a time, so that no other test's window takes
# the focus from it. A display is a resource "display" with the id dN for
# display :N (scripts/test-displays.sh starts them and names them so).
# Without one, as when the tests are listed at build time, the program runs
# with the environment as it is.
if [ -n "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" ]; then
  id=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:d}
  DISPLAY=":${id%%,*}"
  export DISPLAY
fi
exec "$@"
