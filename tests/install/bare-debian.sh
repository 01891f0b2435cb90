#!/usr/bin/env bash
# Runs the README's commands on a bare Debian 12 as a newcomer would: ./run.sh without a display,
# then every Install command (tests/install/readme.sh), in a minbase root made by debootstrap,
# either as root or as an ordinary user with sudo. Slow (it installs some 400 packages) and needs
# the package mirror, so CI leaves it out. Run it as root; copy a fresh root for each run.
# Usage: bare-debian.sh <root folder> [root|sudo]
#   A missing root folder is made first: debootstrap --variant=minbase bookworm <root folder>
set -uo pipefail

root=$1 mode=${2:-root}
here=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "bare-debian.sh needs root (chroot, mounts)" >&2; exit 2; }
case "$mode" in root | sudo) ;; *) echo "mode is root or sudo" >&2; exit 2 ;; esac
if [ ! -d "$root" ]; then
    command -v debootstrap > /dev/null || { echo "debootstrap is not installed" >&2; exit 2; }
    debootstrap --variant=minbase bookworm "$root" > "$root.debootstrap.log" 2>&1 ||
        { tail "$root.debootstrap.log"; exit 1; }
fi

mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}"; done
}
trap cleanup EXIT
for folder in proc dev dev/pts; do
    mount --bind "/$folder" "$root/$folder" && mounts+=("$root/$folder")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/src" && mkdir "$root/src"
(cd "$here" && git ls-files -z | xargs -0 cp --parents -t "$root/src")

in_root() { # in_root <user> <home> <command>
    chroot "$root" /usr/bin/env -i HOME="$2" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        setpriv --reuid="$1" --regid="$1" --init-groups bash -c "$3"
}
user=root home=/root
if [ "$mode" = sudo ]; then
    user=newcomer home=/home/newcomer
    in_root root /root "command -v sudo > /dev/null || { apt-get update -q && \
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends sudo; } \
        > /dev/null; id $user > /dev/null 2>&1 || useradd -m -s /bin/bash $user; \
        echo '$user ALL=(ALL) NOPASSWD: ALL' > /etc/sudoers.d/$user; chown -R $user: /src"
fi

failures=0
echo "# ./run.sh without a display, as $user"
output=$(in_root "$user" "$home" "cd /src && ./run.sh" 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ] && grep -q "^No display" <<< "$output" &&
    ! in_root root /root "dpkg-query -W cmake > /dev/null 2>&1"; then
    echo "ok   - ./run.sh stops before installing anything"
else
    echo "FAIL - ./run.sh without a display"; failures=$((failures + 1))
fi
echo "# the README's Install commands, as $user"
in_root "$user" "$home" "cd /src && tests/install/readme.sh /src" || failures=$((failures + 1))

[ $failures -eq 0 ] || { echo "FAIL - on a bare Debian 12"; exit 1; }
echo "every README command works on a bare Debian 12 as $user"
