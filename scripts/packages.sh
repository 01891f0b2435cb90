# Installs the Debian packages named as arguments that are not installed yet: as root through
# apt-get itself, otherwise through sudo. Sourced by scripts/install-deps.sh and .ci/run.
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo > /dev/null || {
            echo "Installing Debian packages needs root: run this as root, or install sudo." >&2
            return 1
        }
        sudo=(sudo)
    fi
    echo "Installing Debian packages with apt-get: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}
