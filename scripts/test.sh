#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, then the sanitizer build, each with
# warnings as errors (both GCC). Then compiles the Release build a packager makes with Clang:
# the game alone, since the tests would only repeat the plain build's, and beside the sanitizer
# tests, whose long tail leaves most cores idle. The sanitizer run leaves out the sweeps over
# every preset island, which only repeat the generator's paths a hundred times over and take
# minutes each under the sanitizers; the plain run keeps them. Debug information is kept to line
# tables (enough for a failure's or a sanitizer's stack), since full information makes every test
# and benchmark binary hundreds of megabytes and the builds outgrow a busy disk.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0

stamp() { echo "== $1 ($((SECONDS / 60)) min $((SECONDS % 60)) s in) =="; }

configure() {
  local flags=(-DQUILLMOOR_WERROR=ON)
  local lines_only="-g1"
  case $1 in
    plain) flags+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $lines_only -DNDEBUG"
                   "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 $lines_only -DNDEBUG") ;;
    sanitize) flags+=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$lines_only" "-DCMAKE_C_FLAGS_DEBUG=$lines_only"
                      -DQUILLMOOR_SANITIZE=ON -DQUILLMOOR_BENCH=OFF) ;;
    release-clang) flags+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCH=OFF) ;;
  esac
  cmake -S . -B "build-test-$1" "${flags[@]}" > /dev/null
}

run_tests() {
  stamp "$1 tests"
  (cd "build-test-$1" && ctest -j"$jobs" --output-on-failure --timeout 300 ${2:+-E "$2"}) || status=1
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

# The Release build, into a log of its own.
stamp "release-clang build"
configure release-clang
cmake --build build-test-release-clang -j"$jobs" > build-test-release-clang.log 2>&1 &
release_pid=$!

if $sanitize_built; then
  # The plain run's timings let ctest start the longest tests first.
  mkdir -p build-test-sanitize/Testing/Temporary
  cp build-test-plain/Testing/Temporary/CTestCostData.txt build-test-sanitize/Testing/Temporary/ 2>/dev/null || true
  run_tests sanitize 'EveryPresetReadsAsLand|EveryPresetAndManySeeds|EveryPresetAndBiomeGivesAFinishedIsland'
fi

if wait "$release_pid"; then
  stamp "release-clang build done"
else
  tail -n 60 build-test-release-clang.log
  echo "release-clang build failed"; status=1
fi

echo "== finished in $((SECONDS / 60)) min $((SECONDS % 60)) s =="
exit $status
