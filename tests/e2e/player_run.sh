#!/usr/bin/env bash
# The player's run end to end: a player named in a hand-edited settings file (UTF-8, no
# byte-order mark) continues a run from a profile on disk, swaps gems with the mouse (a row
# of blind swaps in the middle of the board, some of which match), finishes the level
# (Ctrl+J with the debug switch), and the trace and the saved profile agree on the new level and score; giving up (Ctrl+Q, debug) ends the game,
# resets the run on the same level with the map still open, and enters the score in the high-score table;
# closing the window saves the profile.
# A name in the settings that would leave the profiles folder is never used.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share" PYTHONIOENCODING=utf-8
shared="$work/share/Zorvane Games/Quellmarch"
mkdir -p "$shared/profiles"
printf 'PROFILE NAME=Zo\xc3\xab\n' > "$shared/$(basename "$game").ini"

# Reads a profile file and prints it as the trace's player line does.
profile_line() {
  python3 - "$1" <<'PY'
import struct, sys, os
data = open(sys.argv[1], 'rb').read()
assert len(data) == 440, len(data)
B, S = 5281437, 1873649
v = [(struct.unpack_from('<I', data, 4 * k)[0] - B - k * S) % 2**32 for k in range(5)]
v = [x - 2**32 if x >= 2**31 else x for x in v]
t = struct.unpack_from('<d', data, 20)[0]
name = os.path.basename(sys.argv[1])[:-4]
print(f"player {name} level {v[0]} unlocked {v[1] - 1} score {v[2]} lives {v[3]} kills {v[4]} time {int(t * 5 // 1000)}")
PY
}
# Writes a profile: level, highest open level + 1, score, lives, kills, time in frames.
write_profile() {
  python3 - "$@" <<'PY'
import struct, sys
path, values, frames = sys.argv[1], [int(x) for x in sys.argv[2:7]], float(sys.argv[7])
B, S = 5281437, 1873649
head = b''.join(struct.pack('<I', (x + B + k * S) % 2**32) for k, x in enumerate(values))
open(path, 'wb').write(head + struct.pack('<d', frames) + struct.pack('<3i', 0, 1, 1) + bytes(400))
PY
}
# The high-score file as "NAME SCORE LEVEL" lines.
table_lines() {
  python3 - "$1" <<'PY'
import struct, sys
data, at = open(sys.argv[1], 'rb').read(), 0
while at < len(data):
    end = data.index(0, at)
    name = bytes((b + 23) % 256 for b in data[at:end]).decode('latin-1')
    score, level = struct.unpack_from('<ii', data, end + 1)
    print(name, score, level)
    at = end + 9
PY
}

profile="$shared/profiles/Zoë.dat"
write_profile "$profile" 3 5 4321 3 50 2000   # level 3, levels 1..4 open, 10 s played

# Swap neighbours across the middle of level 3 once its intro is over, then finish the
# level; the outro takes 4.5 s.
{
  f=100
  for y in 250 300 350; do
    for x in 275 325 375 425 475; do
      echo "$f click $x $y"; echo "$((f + 5)) click $((x + 50)) $y"; f=$((f + 40))
    done
  done
  echo "$((f + 20)) key Ctrl+J"
} > "$work/finish.txt"
"$game" --headless --debug --level 3 --seed 7 --frames 1100 --input "$work/finish.txt" --trace "$work/finish.trace"
cat "$work/finish.trace"
line=$(grep '^player ' "$work/finish.trace")
[[ "$line" =~ ^player\ Zoë\ level\ 4\ unlocked\ 4\ score\ ([0-9]+)\ lives\ 3\ kills\ ([0-9]+)\ time\ ([0-9]+)$ ]] ||
  { echo "the run did not move to level 4: $line"; exit 1; }
score=${BASH_REMATCH[1]} kills=${BASH_REMATCH[2]} seconds=${BASH_REMATCH[3]}
(( score > 4321 && kills > 50 )) || { echo "the swaps did not add to the run's score and kills"; exit 1; }
# 10 s before, then the level from its start to the finish key (about 11.5 s).
(( seconds >= 20 && seconds <= 23 )) || { echo "the run's time is $seconds s"; exit 1; }
[[ "$(profile_line "$profile")" == "$line" ]] || { echo "the profile on disk disagrees: $(profile_line "$profile")"; exit 1; }
[[ -z "$(ls "$shared/profiles" | grep -v '^Zoë.dat$')" ]] || { echo "stray files: $(ls "$shared/profiles")"; exit 1; }
grep -A10 '^hiscores$' "$work/finish.trace" | tail -n 10 > "$work/table.trace"
diff <(table_lines "$shared/quell.dat") "$work/table.trace"

# Giving up ends the game five seconds later on the game-over screen; the next run starts
# afresh on the level that was lost. OK there enters the score in the table.
printf '150 key Ctrl+Q\n620 click 400 560\n' > "$work/quit.txt"
"$game" --headless --debug --level 4 --seed 7 --frames 700 --input "$work/quit.txt" --trace "$work/quit.trace"
cat "$work/quit.trace"
grep -q '^player Zoë level 4 unlocked 4 score 0 lives 3 kills 0 time 0$' "$work/quit.trace" ||
  { echo "the game over did not reset the run"; exit 1; }
[[ "$(profile_line "$profile")" == "$(grep '^player ' "$work/quit.trace")" ]]
grep -A10 '^hiscores$' "$work/quit.trace" | tail -n 10 > "$work/table.trace"
grep -qx "Zoë $score 4" "$work/table.trace" || { echo "the score was not entered"; exit 1; }
diff <(table_lines "$shared/quell.dat") "$work/table.trace"

# Closing the window during play saves the profile once more, unchanged.
before="$(profile_line "$profile")"
touch -d 2001-01-01 "$profile"
printf '60 close\n' > "$work/close.txt"
"$game" --headless --level 4 --seed 7 --frames 300 --input "$work/close.txt" --trace "$work/close.trace"
(( $(stat -c %Y "$profile") > 978307200 )) || { echo "closing the window did not save the profile"; exit 1; }
[[ "$(profile_line "$profile")" == "$before" ]]

# A player name in the settings that points out of the profiles folder is not used.
printf 'PROFILE NAME=../../escaped\n' > "$shared/$(basename "$game").ini"
"$game" --headless --level 1 --seed 7 --frames 30 --trace "$work/bad.trace"
grep -q '^player Player level 1 ' "$work/bad.trace" || { echo "an unsafe name was used"; exit 1; }
[[ ! -e "$work/share/escaped.dat" && ! -e "$shared/escaped.dat" ]]
grep -q 'not a valid name' "$shared/ErrorLog.txt"
echo "the player's run is saved and read back"
