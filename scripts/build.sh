#!/usr/bin/env bash
# Configures and builds ZOK in ./build with Ninja: everything, or only the
# targets named (scripts/build.sh zok builds the program alone).
#
#   scripts/build.sh [--utan-tester] [TARGET...]
#
# --utan-tester configures a new ./build without the tests and benchmarks,
# so that the program builds without the test packages (./run.sh). Without
# it a ./build configured so is configured again with them (./test.sh).
# ZOK_WERROR=ON in the environment (CI) makes every warning an error; a
# ./build configured otherwise is configured again to match.
set -euo pipefail
cd "$(dirname "$0")/.."
tester=ON
werror="${ZOK_WERROR:-OFF}"
if [ "${1:-}" = "--utan-tester" ]; then
  tester=OFF
  shift
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOK_BUILD_TESTS="$tester" -DZOK_WERROR="$werror"
else
  if [ "$tester" = ON ] && grep -q '^ZOK_BUILD_TESTS:BOOL=OFF$' build/CMakeCache.txt; then
    cmake -S . -B build -DZOK_BUILD_TESTS=ON
  fi
  if ! grep -q "^ZOK_WERROR:BOOL=$werror\$" build/CMakeCache.txt; then
    cmake -S . -B build -DZOK_WERROR="$werror"
  fi
fi
if [ $# -gt 0 ]; then
  cmake --build build --parallel "$(nproc)" --target "$@"
else
  cmake --build build --parallel "$(nproc)"
fi
