#!/usr/bin/env bash
# Installs what building and testing ZOK needs and is missing (the program's
# packages and the test tools), builds and runs every test headless.
#
#   ./test.sh                  the tests in ./build
#   ./test.sh --sanitize       the tests built with AddressSanitizer and
#                              UndefinedBehaviorSanitizer in ./build-sanitize,
#                              the conformance sweep at 200 seeds
#   ./test.sh --fuzz SECONDS   the libFuzzer targets of tests/fuzz built with
#                              clang in ./build-fuzz, each run SECONDS seconds
set -euo pipefail
cd "$(dirname "$0")"

lage=vanlig
sekunder=0
case "${1:-}" in
  "") ;;
  --sanitize) lage=sanera ;;
  --fuzz)
    lage=fuzz
    sekunder="${2:-}"
    if ! [[ "$sekunder" =~ ^[0-9]+$ ]] || [ "$sekunder" -lt 1 ]; then
      echo "användning: $0 --fuzz SEKUNDER" >&2
      exit 2
    fi
    ;;
  *)
    echo "användning: $0 [--sanitize | --fuzz SEKUNDER]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh --test
export QT_QPA_PLATFORM=offscreen

case "$lage" in
  vanlig)
    scripts/build.sh
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;

  sanera)
    if [ ! -f build-sanitize/build.ninja ]; then
      cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZOK_SANITIZE=ON -DZOK_BUILD_BENCHMARKS=OFF
    fi
    cmake --build build-sanitize --parallel "$(nproc)"
    # Undefined behaviour and memory errors stop the test program with a
    # report; leaks that Qt's and fontconfig's caches keep until exit are
    # listed in tests/sanitize/lsan.supp, and faults of system libraries
    # that the program on a real X server runs into in tests/sanitize/asan.supp.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$PWD/tests/sanitize/asan.supp"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
    export ZOK_KONFORMITET_FRON=200
    # The worked-row check of every type reads 100 seeds of each in the
    # plain run; under the sanitizers a few do.
    export ZOK_RADKONTROLL_FRON=10
    # So does the sweep that reads every figure's labels back.
    export ZOK_ETIKETTSVEP_FRON=10
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 1800
    ;;

  fuzz)
    if [ ! -f build-fuzz/build.ninja ]; then
      cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DZOK_FUZZ=ON -DZOK_BUILD_TESTS=OFF -DZOK_BUILD_BENCHMARKS=OFF
    fi
    mal=(taltext ordsattning valfil)
    cmake --build build-fuzz --parallel "$(nproc)" --target "${mal[@]/#/fuzz_}"
    export ASAN_OPTIONS="detect_leaks=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # Each target works on a copy of its seed corpus (the repository's seeds
    # are never changed) and runs alongside the others.
    pids=()
    rot="$PWD"
    for m in "${mal[@]}"; do
      korpus="$rot/build-fuzz/korpus/$m"
      fynd="$rot/build-fuzz/fynd/$m"
      rm -rf "$korpus" "$fynd" && mkdir -p "$korpus" "$fynd"
      cp "$rot/tests/fuzz/korpus/$m"/* "$korpus"/
      extra=()
      [ -f "$rot/tests/fuzz/$m.dict" ] && extra=("-dict=$rot/tests/fuzz/$m.dict")
      # A crash leaves its input in build-fuzz/fynd/<target>/.
      ( cd "$fynd" && exec "$rot/build-fuzz/tests/fuzz/fuzz_$m" -max_total_time="$sekunder" \
          -timeout=20 -rss_limit_mb=4096 -max_len=1024 -print_final_stats=1 "${extra[@]}" "$korpus" ) \
        > "$rot/build-fuzz/$m.log" 2>&1 &
      pids+=($!)
    done
    fel=0
    for i in "${!mal[@]}"; do
      m="${mal[$i]}"
      if wait "${pids[$i]}"; then
        korningar=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$m.log" | grep -o '[0-9]*$' || true)
        echo "fuzz_$m: ren efter $sekunder s, ${korningar:-?} korningar"
      else
        echo "fuzz_$m: FEL (se build-fuzz/$m.log, fallet i build-fuzz/fynd/$m/)"
        tail -n 40 "build-fuzz/$m.log"
        fel=1
      fi
    done
    exit "$fel"
    ;;
esac
