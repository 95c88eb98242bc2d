#!/usr/bin/env bash
# Installs what is missing, builds and starts ZOK.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh zok
exec build/app/zok "$@"
