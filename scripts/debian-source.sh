# Fetches a Debian source package through apt into a folder of its own (no change to the
# machine's apt sources) and unpacks it with Debian's patches applied. Sourced by the Windows
# build scripts. Usage: debian_source <package> <version or ""> <empty work folder> <unpack folder>
debian_source() {
    local package=$1 version=$2 work=$3 unpacked=$4
    local suite keyring
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
    {
        printf 'deb-src [signed-by=%s] http://deb.debian.org/debian %s main\n' "$keyring" "$suite"
        printf 'deb-src [signed-by=%s] http://deb.debian.org/debian %s-updates main\n' \
            "$keyring" "$suite"
        printf 'deb-src [signed-by=%s] http://deb.debian.org/debian-security %s-security main\n' \
            "$keyring" "$suite"
    } > "$work/sources.list"
    local apt=(apt-get -q -o Dir::Etc::SourceList="$work/sources.list"
               -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$work/lists"
               -o Dir::Cache="$work/cache")
    # A failure here lies outside the project's code: the network or Debian's archive.
    if ! "${apt[@]}" update || ! (cd "$work" &&
        "${apt[@]}" source --download-only "$package${version:+=$version}"); then
        echo "debian-source: Debian's source package $package${version:+ $version} could not be" \
            "fetched from deb.debian.org: the network or the archive failed, not the build." >&2
        return 1
    fi
    local dsc=("$work/${package}"_*.dsc)
    rm -rf "$unpacked"
    dpkg-source -x "${dsc[0]}" "$unpacked" > /dev/null
}
