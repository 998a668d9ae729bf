# Virtual X displays for the Qt tests, each an Xvfb server with the openbox
# window manager, so that windows are activated, raised and focused as on a
# desktop. Sourced by scripts/test.sh:
#   start_test_displays COUNT SPEC_FILE  starts COUNT displays and writes the
#                                        ctest resource spec file naming them
#   stop_test_displays                   stops them again
# Every display is a resource "display" with one slot and the id dN for the
# display :N (tests/support/on-test-display.sh reads it back), so that ctest
# gives each display to one test at a time.

test_display_dir=""
test_display_pids=()

start_test_displays() {
  local count=$1 spec=$2
  test_display_dir=$(mktemp -d)
  local i xvfb=() ids=()
  # The servers come up side by side; Xvfb picks a free display number
  # itself and writes it to the descriptor once it takes connections.
  for ((i = 0; i < count; i++)); do
    mkdir "$test_display_dir/$i"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$test_display_dir/$i/number" \
      >"$test_display_dir/$i/xvfb.log" 2>&1 &
    xvfb+=($!)
    test_display_pids+=($!)
  done
  local openbox=() numbers=()
  for ((i = 0; i < count; i++)); do
    wait_for_test_display -s "$test_display_dir/$i/number" "${xvfb[i]}" "$test_display_dir/$i/xvfb.log"
    numbers+=("$(tr -d '[:space:]' <"$test_display_dir/$i/number")")
    # openbox runs its startup command once it manages the screen.
    DISPLAY=":${numbers[i]}" openbox --sm-disable --startup "touch $test_display_dir/$i/managed" \
      >"$test_display_dir/$i/openbox.log" 2>&1 &
    openbox+=($!)
    test_display_pids+=($!)
  done
  for ((i = 0; i < count; i++)); do
    wait_for_test_display -e "$test_display_dir/$i/managed" "${openbox[i]}" \
      "$test_display_dir/$i/openbox.log"
    ids+=("{\"id\": \"d${numbers[i]}\", \"slots\": 1}")
  done
  local joined
  joined=$(IFS=,; echo "${ids[*]}")
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": [%s]}]}\n' "$joined" >"$spec"
}

# Waits until the file that process pid makes once it is up has content
# (test -s) or is there (test -e); fails with the process's log when the
# process ends first or 30 s pass (they come up in well under a second).
wait_for_test_display() {
  local check=$1 file=$2 pid=$3 log=$4
  for ((t = 0; t < 300; t++)); do
    if test "$check" "$file"; then return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "A test display did not come up:" >&2
  cat "$log" >&2
  return 1
}

stop_test_displays() {
  local pid
  for pid in "${test_display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${test_display_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  test_display_pids=()
  if [ -n "$test_display_dir" ]; then rm -rf "$test_display_dir"; fi
  test_display_dir=""
}
