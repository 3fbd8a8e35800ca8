# Sourced by the other scripts: the Debian packages we need, and a way to get the missing ones.

game_packages=(
    g++ cmake ninja-build mold pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
    libglm-dev libyaml-cpp-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libfmt-dev fonts-nanum
)
developer_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format clang-tidy-16 xvfb xauth xdotool openssl
)

install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Runvale needs your system's equivalents of: $*" >&2
        return
    fi
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
