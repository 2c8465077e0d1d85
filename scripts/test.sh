#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, then the sanitizer build, each with
# warnings as errors. Then compiles the Release build a packager makes, with GCC and with
# Clang: the game alone, since the tests would only repeat the plain build's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for variant in plain sanitize release-gcc release-clang; do
  dir=build-test-$variant
  flags=(-DQUILLMOOR_WERROR=ON)
  case $variant in
    plain) flags+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) flags+=(-DCMAKE_BUILD_TYPE=Debug -DQUILLMOOR_SANITIZE=ON -DQUILLMOOR_BENCH=OFF) ;;
    release-gcc) flags+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCH=OFF) ;;
    release-clang) flags+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCH=OFF) ;;
  esac
  echo "== $variant build ($((SECONDS / 60)) min $((SECONDS % 60)) s in) =="
  cmake -S . -B "$dir" "${flags[@]}" > /dev/null
  cmake --build "$dir" -j"$jobs" || { echo "$variant build failed"; status=1; continue; }
  case $variant in
    plain | sanitize)
      echo "== $variant tests ($((SECONDS / 60)) min $((SECONDS % 60)) s in) =="
      (cd "$dir" && ctest -j"$jobs" --output-on-failure --timeout 300) || status=1
      ;;
  esac
  if [ "$variant" = plain ]; then
    "./$dir/quillmoor" --headless --frames 120 --user-dir "$dir/smoke-user" > /dev/null || { echo "smoke run failed"; status=1; }
  fi
done
echo "== finished in $((SECONDS / 60)) min $((SECONDS % 60)) s =="
exit $status
