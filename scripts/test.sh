#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, then the sanitizer build, each with
# warnings as errors. Then compiles the Release build a packager makes, with GCC and with
# Clang: the game alone, since the tests would only repeat the plain build's. The two Release
# builds run beside the sanitizer tests, whose long tail leaves most cores idle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0

stamp() { echo "== $1 ($((SECONDS / 60)) min $((SECONDS % 60)) s in) =="; }

configure() {
  local flags=(-DQUILLMOOR_WERROR=ON)
  case $1 in
    plain) flags+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) flags+=(-DCMAKE_BUILD_TYPE=Debug -DQUILLMOOR_SANITIZE=ON -DQUILLMOOR_BENCH=OFF) ;;
    release-gcc) flags+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCH=OFF) ;;
    release-clang) flags+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCH=OFF) ;;
  esac
  cmake -S . -B "build-test-$1" "${flags[@]}" > /dev/null
}

run_tests() {
  stamp "$1 tests"
  (cd "build-test-$1" && ctest -j"$jobs" --output-on-failure --timeout 300) || status=1
}

stamp "plain build"
configure plain
if cmake --build build-test-plain -j"$jobs"; then
  run_tests plain
  ./build-test-plain/quillmoor --headless --frames 120 --user-dir build-test-plain/smoke-user > /dev/null || { echo "smoke run failed"; status=1; }
else
  echo "plain build failed"; status=1
fi

stamp "sanitize build"
configure sanitize
sanitize_built=true
cmake --build build-test-sanitize -j"$jobs" || { echo "sanitize build failed"; status=1; sanitize_built=false; }

# The Release builds, each on half the cores, into logs of their own.
release_pids=()
for variant in release-gcc release-clang; do
  stamp "$variant build"
  configure "$variant"
  cmake --build "build-test-$variant" -j"$(( (jobs + 1) / 2 ))" > "build-test-$variant.log" 2>&1 &
  release_pids+=($!)
done

if $sanitize_built; then
  # The plain run's timings let ctest start the longest tests first.
  mkdir -p build-test-sanitize/Testing/Temporary
  cp build-test-plain/Testing/Temporary/CTestCostData.txt build-test-sanitize/Testing/Temporary/ 2>/dev/null || true
  run_tests sanitize
fi

for i in 0 1; do
  variant=$([ "$i" = 0 ] && echo release-gcc || echo release-clang)
  if wait "${release_pids[$i]}"; then
    stamp "$variant build done"
  else
    tail -n 60 "build-test-$variant.log"
    echo "$variant build failed"; status=1
  fi
done

echo "== finished in $((SECONDS / 60)) min $((SECONDS % 60)) s =="
exit $status
