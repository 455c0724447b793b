#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
# but the limits walk.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -DKORVAL_SANITIZE=ON -DKORVAL_BENCH=ON
cmake --build build-test -j "$(nproc)"
# The limits walk runs in the users' build alone (.ci/run): minutes under the sanitizers.
ctest --test-dir build-test --output-on-failure -j "$(nproc)" -LE limits_walk
