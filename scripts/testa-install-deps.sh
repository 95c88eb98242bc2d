#!/usr/bin/env bash
# Tries scripts/install-deps.sh with stand-ins for dpkg-query (nothing is
# installed), apt-get and sudo (both only write down how they were called),
# on a PATH that holds nothing else:
#   - a user who is not root, with no sudo: the message names what to run as
#     root, the exit code is not 0 and apt-get is never called;
#   - the same with --test: the test tools are named as well;
#   - with a sudo: apt-get through sudo, the program's packages only;
#   - as root (when the test runs as root): apt-get directly.
# The user is nobody when the test runs as root (setpriv), otherwise the
# user running it.
set -uo pipefail
skript="$(cd "$(dirname "$0")" && pwd)/install-deps.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fel=0
fail() { echo "FEL: $*" >&2; fel=1; }

# A PATH of its own: bash and the few tools the script uses, and the stand-ins.
ny_bin() {
  local bin="$tmp/$1"
  mkdir -p "$bin"
  for v in bash id grep; do ln -s "$(command -v "$v")" "$bin/$v"; done
  printf '#!%s\nexit 1\n' "$(command -v bash)" > "$bin/dpkg-query"
  printf '#!%s\necho "apt-get $*" >> %s/anrop\n' "$(command -v bash)" "$tmp" > "$bin/apt-get"
  chmod 755 "$bin"/dpkg-query "$bin"/apt-get
  echo "$bin"
}
: > "$tmp/anrop"
chmod 666 "$tmp/anrop"

som_annan() {   # runs the script as a user who is not root, PATH=$1, then the arguments
  local path="$1"
  shift
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/env -i PATH="$path" HOME=/ "$skript" "$@"
  else
    /usr/bin/env -i PATH="$path" HOME=/ "$skript" "$@"
  fi
}

utan_sudo="$(ny_bin utan-sudo)"
for args in "" "--test"; do
  : > "$tmp/anrop"
  # shellcheck disable=SC2086
  ut="$(som_annan "$utan_sudo" $args 2>&1)"
  kod=$?
  [ "$kod" -ne 0 ] || fail "utan sudo ($args): slutkod 0"
  grep -q "sudo finns inte" <<< "$ut" || fail "utan sudo ($args): inget besked om sudo: $ut"
  grep -q "Kör detta som root" <<< "$ut" || fail "utan sudo ($args): säger inte vad root ska köra: $ut"
  grep -q "apt-get install -y --no-install-recommends .*qt6-base-dev" <<< "$ut" || fail "utan sudo ($args): inget kommando för root: $ut"
  grep -q "command not found" <<< "$ut" && fail "utan sudo ($args): $ut"
  [ -s "$tmp/anrop" ] && fail "utan sudo ($args): apt-get anropades: $(cat "$tmp/anrop")"
  if [ -z "$args" ]; then
    grep -q "xvfb" <<< "$ut" && fail "programmets paket innehåller testverktygen: $ut"
  else
    { grep -q "xvfb" <<< "$ut" && grep -q "libgtest-dev" <<< "$ut"; } || fail "--test nämner inte testverktygen: $ut"
  fi
done

med_sudo="$(ny_bin med-sudo)"
printf '#!%s\necho "sudo $*" >> %s/anrop\n"$@"\n' "$(command -v bash)" "$tmp" > "$med_sudo/sudo"
chmod 755 "$med_sudo/sudo"
: > "$tmp/anrop"
som_annan "$med_sudo" > /dev/null 2>&1 || fail "med sudo: slutkod inte 0"
grep -q "^sudo apt-get install .*qt6-base-dev" "$tmp/anrop" || fail "med sudo: installerade inte genom sudo: $(cat "$tmp/anrop")"
grep -q "xvfb" "$tmp/anrop" && fail "med sudo: testverktygen installerades utan --test"

if [ "$(id -u)" -eq 0 ]; then
  : > "$tmp/anrop"
  /usr/bin/env -i PATH="$utan_sudo" HOME=/ "$skript" --test > /dev/null 2>&1 || fail "som root: slutkod inte 0"
  grep -q "^apt-get install .*libgtest-dev" "$tmp/anrop" || fail "som root: apt-get anropades inte: $(cat "$tmp/anrop")"
fi

[ "$fel" -eq 0 ] && echo "install-deps.sh: alla fall som väntat"
exit "$fel"
