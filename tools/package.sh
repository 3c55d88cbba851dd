#!/usr/bin/env bash
# Installs what is missing, builds everything and makes a Debian package of the game and the server in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh
install_packages
install_missing dpkg-dev file
build release build
cd build
cpack
ls -1 "$PWD"/quellstar_*.deb
