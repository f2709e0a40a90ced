#!/usr/bin/env bash
# Runs the glyphon tool once and holds its standard output (and, when asked,
# its standard error and exit status) to files checked into the tree, byte
# for byte, so the Linux tool and glyphon.exe under Wine answer alike.
#   run_tool.sh [--input FILE] [--arguments-file FILE] --expect-output FILE
#               [--expect-errors FILE] [--expect-status N] [--output-to FILE] --capture PREFIX -- PROGRAM [ARGS...]
# With --output-to the standard output goes to that file (/dev/full: a write that fails) and is not compared.
# With --input-through-pipe the input comes through a pipe, not as a file.
# An arguments file holds one further argument a line (its line feeds are not part of them).
# With --expect-file WRITTEN EXPECTED the file the program writes is compared too (removed before the run);
# with --existing FILE as well, WRITTEN is a copy of FILE before the run.
set -uo pipefail

input=/dev/null arguments_file= expected_output= expected_errors= expected_status=0 capture= output_to= through_pipe=
written_file= expected_file= existing_file=
while [[ $# -gt 0 && $1 != -- ]]; do
  case $1 in
    --input) input=$2; shift 2 ;;
    --arguments-file) arguments_file=$2; shift 2 ;;
    --expect-output) expected_output=$2; shift 2 ;;
    --expect-errors) expected_errors=$2; shift 2 ;;
    --expect-status) expected_status=$2; shift 2 ;;
    --capture) capture=$2; shift 2 ;;
    --output-to) output_to=$2; shift 2 ;;
    --input-through-pipe) through_pipe=1; shift ;;
    --expect-file) written_file=$2; expected_file=$3; shift 3 ;;
    --existing) existing_file=$2; shift 2 ;;
    *) echo "run_tool.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
shift
extra=()
if [[ -n $arguments_file ]]; then
  mapfile -t extra < "$arguments_file"
fi

if [[ -n $written_file ]]; then
  rm -f "$written_file"
  if [[ -n $existing_file ]]; then
    cp "$existing_file" "$written_file"
  fi
fi

if [[ -n $through_pipe ]]; then
  cat "$input" | "$@" "${extra[@]}" > "${output_to:-$capture.out}" 2> "$capture.err"
else
  "$@" "${extra[@]}" < "$input" > "${output_to:-$capture.out}" 2> "$capture.err"
fi
status=$?

failed=0
if [[ $status != "$expected_status" ]]; then
  echo "exit status $status, expected $expected_status" >&2
  failed=1
fi
if [[ -z $output_to ]] && ! cmp -s "$capture.out" "$expected_output"; then
  echo "standard output differs from $expected_output:" >&2
  diff "$expected_output" "$capture.out" >&2
  failed=1
fi
if [[ -n $expected_errors ]] && ! cmp -s "$capture.err" "$expected_errors"; then
  echo "standard error differs from $expected_errors:" >&2
  diff "$expected_errors" "$capture.err" >&2
  failed=1
fi
if [[ -n $written_file ]] && ! cmp -s "$written_file" "$expected_file"; then
  echo "the written file $written_file differs from $expected_file:" >&2
  diff "$expected_file" "$written_file" >&2
  failed=1
fi
if [[ $failed != 0 ]]; then
  echo "--- standard error of: $* ${extra[*]}" >&2
  cat "$capture.err" >&2
fi
exit $failed
