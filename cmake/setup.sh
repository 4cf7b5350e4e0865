# What ./play, ./check and .ci/run share. Source it from the top of the repository.

# Installs whichever packages of the given lists are missing, or names them where it cannot.
install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(grep -hvE '^(#|$)' "$@")
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Vantor needs your system's equivalents of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID == 0)); then
    echo "Installing: ${missing[*]}"
  elif command -v sudo >/dev/null; then
    echo "Installing through sudo: ${missing[*]}"
    as_root=(sudo)
  else
    echo "Ask an administrator to install: ${missing[*]}" >&2
    return 1
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset: the given targets, or all of them. The warnings setting is passed on only
# when it is given, since changing it rebuilds everything.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING \
    ${VANTOR_WARNINGS_AS_ERRORS:+-DVANTOR_WARNINGS_AS_ERRORS="$VANTOR_WARNINGS_AS_ERRORS"} >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
