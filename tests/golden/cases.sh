# The golden cases: one per line, a name and the ulvo-cli arguments that
# produce its trace. Sourced by make.sh (writes NAME.trace.gz) and by
# tests/cli/golden.sh (compares). Paths are relative to the repository.
golden_cases() {
  local score
  for score in bench/scores/dense bench/scores/quarters bench/scores/brackets tests/golden/mixed; do
    local name=${score##*/}
    echo "$name-screen|trace $score.ulv"
    echo "$name-printer|trace $score.ulv --printer"
  done
  # Keys typed: at the end of a full page (the take-back), in the middle,
  # the arrows across systems, a bracket text, deletions, undo and redo.
  echo "type-dense-end|type bench/scores/dense.ulv --cursor 944 -- S 8 L Undo"
  echo "type-quarters-middle|type bench/scores/quarters.ulv --cursor 40 -- 8 S L Backspace Delete Left Up Down Right"
  echo "type-mixed-edit|type tests/golden/mixed.ulv --cursor 20 -- [ Ara \" ] 4 S # L Backspace Backspace Undo Redo Up Up Down"
  echo "type-new|type --key #f,Bt --time 3/4 -- S L 8 T d 3 ( r m ) . ? 0 S Escape"
}
