# Sourced by run.sh and test.sh: installs the Debian packages a script needs.
#   ensure_packages WHAT PACKAGE...
# As root the missing packages are installed; otherwise the one install line
# to run is printed and the script stops.
ensure_packages() {
  local what=$1 package
  shift
  local missing=()
  if command -v dpkg >/dev/null 2>&1; then
    for package in "$@"; do
      dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$package")
    done
  fi
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  else
    echo "$what needs these packages; install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
}
