# Sourced by ./play and ./check, from the top of the repository.

# Prints the packages of tools/packages.txt whose mark matches the pattern $1.
packages_for() {
  awk -v marks="^($1)\$" '$1 ~ marks { print $2 }' tools/packages.txt
}

is_installed() {
  [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here. Install those packages as root, then try again." >&2
    return 1
  fi
}

# Installs what is missing of the packages whose mark matches the pattern $1.
install_packages() {
  local package needed missing=()
  mapfile -t needed < <(packages_for "$1")
  if ! command -v apt-get >/dev/null; then
    echo "The build needs your system's counterparts of these Debian packages: ${needed[*]}"
    return
  fi
  for package in "${needed[@]}"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing the missing packages: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
