# What ./play and ./check have in common. Sourced from the project's root.

step() { printf '\033[1;35m==>\033[0m %s\n' "$*" >&2; }

missing_packages() {
    local package
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        step "This is not a Debian system: install what packages.txt lists yourself"
        return
    fi
    local missing as_root=()
    missing=$(missing_packages)
    [[ -n $missing ]] || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            step "Missing:" $missing
            step "Install them as root, or install sudo, and start again"
            return 1
        fi
        as_root=(sudo)
    fi
    step "Installing" $missing
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    step "Building ($preset)"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "$folder" ${1:+--target "$@"} >&2
}
