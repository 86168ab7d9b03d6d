#!/usr/bin/env bash
# Fails when a C++ source in the tree differs from the house format (.clang-format).
# Sources are found by walking the tree, not asked of git: a release archive or a
# minimal machine has no git.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/list-sources.sh | xargs -0 -r clang-format --dry-run --Werror
