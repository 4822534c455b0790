#!/usr/bin/env bash
# The sample piece in data/ written again with ulvo-cli (our own melody and
# words): two hanes, a teslim, a change of usul and back, two verses under
# the repeated teslim (the first pass sings the first).
#   scripts/make-sample-piece.sh build/ulvo-cli data/bahar-sabahi.ulv
cli="$1"; out="$2"
text='[§1. Hane"]{4L8T8d4r4m./4r8m8r4d4T./4d8r8m4f4m./4r4d4T4L.}[§Teslim"]8m8f8m8r4d4T./4L4T8d8T4L.|[§2. Hane"][§6/8 Yürüksemai =300"]4r8m4f8s/4m8r4d./[§Teslim"][§9/8 Aksak =200"]{8m8f8m8r4d4T./4L4T8d8T4L.}'
skip=$(printf '* %.0s' $(seq 1 37))
"$cli" type --time 9/8 --key "bT,#d" --title "Bahar Sabahı" --composer "Ulvo" --makam "Hicaz" --usul "Aksak" \
  --form "Şarkı" --tempo 200 \
  --lyrics "${skip}Gül-ler a-çar bah-çe-ler-de ey gö-nül" \
  --lyrics2 "${skip}Bül-bül ö-ter dal-lar-da ya-nık ya-nık" \
  --text "$text" --save "$out" --quiet --
