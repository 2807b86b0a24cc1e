# Shared by the scripts in this folder, which source it. Leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

# Installs those of the named Debian packages that are missing. Touches the network only when there are some.
install_packages() {
    local package missing=() sudo=()
    local installed=$'\n'$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n')$'\n'
    for package in "$@"; do
        [[ $installed == *$'\n'"ii $package"$'\n'* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Installs the npm packages pinned in package-lock.json, unless exactly those are there.
install_npm_packages() {
    ! cmp -s package-lock.json node_modules/.installed || return 0
    command -v npm >/dev/null || install_packages nodejs npm
    say "Installing the npm packages"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed
}
