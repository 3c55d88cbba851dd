#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source tools/prepare.sh
    install_packages
    build release build quellstar
)
exec "$root/build/quellstar" "$@"
