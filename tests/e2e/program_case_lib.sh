#!/usr/bin/env bash
# The arguments of a case that runs one of the three programs, sourced by the
# case script:
#
#   CASE.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance. The programs find their
# settings beside their libraries.
set -u
program=$1
korvalie=$2
qorgen=$3
tolvek=$4
install=$5
source_dir=$6
work=$7
example=$8
unset KORVALIE_SETTINGS
