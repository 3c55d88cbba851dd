# Shared by run.sh, test.sh and CI. Source it from the project's root.

# Installs those of the named Debian packages that are missing.
install_missing() {
    local package missing=() elevate=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "These packages are missing, and without sudo they cannot be installed from here: as root, run" \
            "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_packages() {
    local packages
    mapfile -t packages < <(grep -v '^#' tools/packages.txt)
    install_missing "${packages[@]}"
}

# build PRESET FOLDER [TARGET...]: configures on first use, then brings the targets (by default all) up to date.
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build "$2" --target "${3:-all}" "${@:4}"
}
