#!/usr/bin/env bash
# Installs what building and running ZOK needs and is missing, builds the
# program and starts it. The test tools are ./test.sh's.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --utan-tester zok
exec build/app/zok "$@"
