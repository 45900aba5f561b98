# Sourced by the benchmark scripts: a scratch folder in $work, removed at exit, and a private
# Xvfb (stopped at exit) unless DISPLAY is already set, so a benchmark never draws on a
# desktop's display or leaves a server behind.
work="$(mktemp -d)"
xvfb=""
cleanup() { [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
fi
