#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
install_packages
build release build
exec ctest --preset release --parallel "$(nproc)" "$@"
