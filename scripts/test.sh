#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for variant in plain sanitize; do
  dir=build-test-$variant
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = sanitize ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DQUILLMOOR_SANITIZE=ON -DQUILLMOOR_BENCH=OFF)
  echo "== $variant build =="
  cmake -S . -B "$dir" "${flags[@]}" > /dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== $variant tests =="
  (cd "$dir" && ctest -j"$jobs" --output-on-failure --timeout 300) || status=1
  if [ "$variant" = plain ]; then
    "./$dir/quillmoor" --headless --frames 120 --user-dir "$dir/smoke-user" > /dev/null || { echo "smoke run failed"; status=1; }
  fi
done
exit $status
