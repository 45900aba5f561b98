#!/usr/bin/env bash
# scripts/check-layers on a small source tree with one of each fault: an include reaching up
# a layer, the rules including anything but their own headers, a folder outside the order,
# new mutable globals (constants, locals, functions and the media layer pass), an allow-list
# entry without a reason and one naming nothing, and a screen reaching the asset slot or the
# text file itself (its context's assets, a comment or another layer pass).
set -uo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/rules" "$tree/src/board" "$tree/src/screens" "$tree/src/media" "$tree/src/extra" "$tree/scripts"
printf '#include "board/Board.h"\n' > "$tree/src/rules/Up.cpp"
printf '#include "media/Random.h"\n#include "rules/Own.h"\n' > "$tree/src/rules/Down.cpp"
printf '#include "rules/Rules.h"\n' > "$tree/src/board/Down.cpp"
printf '#include "screens/PlayScreen.h"\n' > "$tree/src/board/Up.cpp"
printf 'int Loose = 0;\n' > "$tree/src/extra/Stray.cpp"
cat > "$tree/src/board/State.cpp" <<'CPP'
// int Commented = 0;
namespace {
int Counter = 0;                  // refused
const char* Name = "a;b";         // refused: the pointer can change
}  // namespace
constexpr int Size = 3;
const int Limit = 2;
const char* const Fixed = "x";
static const std::string Text = "t";
struct TBox { static int Shared; int Get() const { return 1; } };
int TBox::Shared = 4;             // refused
int Twice(int x) { static int calls = 0; return 2 * x + calls; }
std::array<int, 2> Table{1, 2};   // allowed below
void Declared();
extern int Elsewhere;
CPP
printf 'int Device = 0;\n' > "$tree/src/media/Device.cpp"
cat > "$tree/src/screens/Reach.cpp" <<'CPP'
// Assets() and LoadGameText() in a comment pass
void TOne::Load() { Font = Assets().Fonts().Font20; }
void TOne::Start() { Picture = Context().Assets.Picture(Request); SetAssets(nullptr); }
void TOne::Words() { Table = shipped::LoadGameText(); Other = Context().Texts.Current(); }
CPP
printf 'void Board() { Assets().Fonts(); LoadGameText(); }\n' > "$tree/src/board/Slot.cpp"
cat > "$tree/scripts/mutable-globals.txt" <<'TXT'
src/board/State.cpp Table  # kept on purpose
src/board/State.cpp Gone  # nothing by that name
src/board/Other.cpp Thing
TXT

output="$(python3 "$check" "$tree")"
status=$?
expected=(
  "src/board/Up.cpp:1: #include \"screens/PlayScreen.h\" reaches up from board to screens"
  "src/rules/Up.cpp:1: #include \"board/Board.h\": rules stands alone"
  "src/rules/Down.cpp:1: #include \"media/Random.h\": rules stands alone"
  "src/extra/Stray.cpp: the folder extra/ is not in the layer list"
  "src/board/State.cpp:3: Counter is a mutable variable"
  "src/board/State.cpp:4: Name is a mutable variable"
  "src/board/State.cpp:11: TBox::Shared is a mutable variable"
  "scripts/mutable-globals.txt:2: src/board/State.cpp Gone names no mutable variable any more"
  "scripts/mutable-globals.txt:3: wants \"path name... # reason\""
  "src/extra/Stray.cpp:1: Loose is a mutable variable"
  "src/screens/Reach.cpp:2: Assets() in screens: use Context().Assets"
  "src/screens/Reach.cpp:4: LoadGameText() in screens: use Context().Texts"
  "12 fault(s)"
)
fail=0
[[ $status -eq 1 ]] || { echo "exit status $status, wanted 1"; fail=1; }
for line in "${expected[@]}"; do
  grep -qF -- "$line" <<<"$output" || { echo "missing: $line"; fail=1; }
done
[[ $fail -eq 0 ]] || { echo "--- output:"; echo "$output"; }
exit $fail
