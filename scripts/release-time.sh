# Sourced by scripts/build.sh and scripts/test.sh, which both make the
# release zip: its binaries' link time stamp and its entries' dates are the
# last commit's time, so that two builds of one commit give the same zip.
# A SOURCE_DATE_EPOCH already in the environment is kept.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  if SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) && [[ -n "$SOURCE_DATE_EPOCH" ]]; then
    export SOURCE_DATE_EPOCH
  else
    unset SOURCE_DATE_EPOCH
    echo "warning: not a git checkout: the release carries the time it was built, and two builds differ" >&2
  fi
fi
