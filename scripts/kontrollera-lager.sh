#!/usr/bin/env bash
# Checks the two rules of the source tree that the compiler does not see:
# core/ sits below every other folder (none of its files includes a header
# of another of the program's folders), and every file and folder name is
# plain ASCII (shells, build tools and archives on every machine read them
# alike). Run by ctest; prints each breach and exits 1 when there is one.
set -euo pipefail
rot="${1:-$(dirname "$0")/..}"
cd "$rot"

fel=0

# The files of the tree: git's list where there is one (tracked files and
# untracked ones not ignored), else every file outside the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  lista() { git -c core.quotepath=off ls-files -z --cached --others --exclude-standard; }
else
  lista() { find . \( -name '.git' -o -name 'build*' \) -prune -o -type f -print0 | sed -z 's|^\./||'; }
fi

hogre='platform|typeset|figures|topics|start|output|tools|drills|help|devtools|app'
while IFS= read -r -d '' fil; do
  case "$fil" in
    core/*.h|core/*.cpp)
      if [ -f "$fil" ]; then
        uppat=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](${hogre})/" "$fil" || true)
        if [ -n "$uppat" ]; then
          sed "s|^|core inkluderar uppåt: $fil:|" <<<"$uppat"
          fel=1
        fi
      fi
      ;;
  esac
  if LC_ALL=C grep -q '[^ -~]' <<<"$fil"; then
    echo "namn som inte är ASCII: $fil"
    fel=1
  fi
done < <(lista)

if [ "$fel" -eq 0 ]; then
  echo "lager och filnamn: inga fel"
fi
exit "$fel"
