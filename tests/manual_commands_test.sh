#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual and the manual page describe every command vanu-cli has: the manual (in English
# and in each translation) with an example of each, the manual page with the operands each
# command takes.
#   manual_commands_test.sh VANU_CLI COMMAND_LINE_MD VANU_CLI_1 [TRANSLATED_COMMAND_LINE_MD...]
set -euo pipefail
cli="$1"
man_page="$3"
pages=("$2" "${@:4}")
status=0
commands="$("$cli" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')"
[ -n "$commands" ] || { echo "FAIL: vanu-cli --help lists no command" >&2; exit 1; }
for command in $commands; do
  for page in "${pages[@]}"; do
    if ! grep -qx "## $command" "$page"; then
      echo "FAIL: $page has no section \"## $command\" for vanu-cli $command" >&2
      status=1
    elif ! sed -n "/^## $command\$/,/^## /p" "$page" | grep -q "^vanu-cli $command"; then
      echo "FAIL: the section \"## $command\" of $page shows no example of vanu-cli $command" >&2
      status=1
    fi
  done
  # the operands of the usage line: its words less the bracketed options
  usage="$("$cli" "$command" --help | sed '/^$/,$d' | tr '\n' ' ' | sed 's/\[[^]]*\]//g')"
  operands="$(echo $usage | sed "s/^Usage: vanu-cli $command *//")"
  man_line=".BI $command \" $operands\""
  if ! grep -qxF "$man_line" "$man_page"; then
    echo "FAIL: $man_page lacks the line '$man_line' (vanu-cli $command takes: $operands)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "the manual (${#pages[@]} languages) and the manual page show every command of vanu-cli: $(echo $commands)"
exit $status
