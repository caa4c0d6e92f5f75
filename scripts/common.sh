# What the scripts share. Sourcing this sets `root` to the project's folder.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# missing_packages <purpose>...: those of scripts/packages that are not installed, one a line.
missing_packages() {
    command -v dpkg-query >/dev/null || return 0 # Not Debian: CMake will name what it cannot find.
    local purpose package
    while read -r purpose package; do
        [[ -n $package && " $* " == *" $purpose "* ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            echo "$package"
    done <"$root/scripts/packages"
}

# install_packages <purpose>...
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "There is no sudo here. Install these packages as root, then run this again." >&2
            return 1
        }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> [target]
build() {
    local testing=ON
    [[ -z $(missing_packages test) ]] || testing=OFF
    cmake -S "$root" --preset "$1" -DBUILD_TESTING=$testing --log-level=WARNING >/dev/null
    cmake --build "$root/build/$1" --target "${2:-all}"
}

# Every C++ file, by its path from the project's folder.
list_sources() {
    (cd "$root" && find benchmarks cmake src tests tools -name '*.h' -o -name '*.cpp' | sort)
}
