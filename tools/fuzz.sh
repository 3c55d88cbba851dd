#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS [FUZZER...]]: builds the libFuzzer programs and runs each that long, ten minutes by default.
# The fuzzers are client, server, tables and text. Their inputs gather in build-fuzz/corpus/; one that fails is kept in
# build-fuzz/findings/, and the program replays it when given its path.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
fuzzers=("${@:2}")
((${#fuzzers[@]})) || fuzzers=(client server tables text)

source tools/prepare.sh
install_packages
install_missing clang libclang-rt-dev llvm
build fuzz build-fuzz quellstar_fuzzers

cd build-fuzz
# The fuzzers end without clearing up after themselves.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
mkdir -p findings
./quellstar-fuzz-seeds corpus
for fuzzer in "${fuzzers[@]}"; do
    echo "== $fuzzer"
    # Leaks are looked for at the end only: the state that lasts from input to input would start a search after each.
    # With this much code under each input, the entropic schedule would take most of the time.
    "./quellstar-fuzz-$fuzzer" "corpus/$fuzzer" -max_total_time="$seconds" -timeout=60 -len_control=20 \
        -detect_leaks=0 -entropic=0 -artifact_prefix="findings/$fuzzer-"
done
