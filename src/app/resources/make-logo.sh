#!/bin/sh
# Draws the splash picture logo.png (480 x 452, 24 bits per pixel) with
# ImageMagick. Run once by hand; the PNG is kept beside this script.
set -e
here=$(dirname "$0")
magick=$(command -v convert-im6.q16 || command -v convert)
font=DejaVu-Serif-Bold
sans=DejaVu-Sans

# A five-line staff across the middle, a few note heads on it and a slur.
# The slur under the four notes: the lower half of an ellipse in short lines.
slur="line 336,245 333,249 line 333,249 330,252 line 330,252 325,255 line 325,255 320,258 line 320,258 313,261 line 313,261 306,263 line 306,263 298,266 line 298,266 290,267 line 290,267 281,269 line 281,269 272,270 line 272,270 262,271 line 262,271 252,272 line 252,272 242,272 line 242,272 232,272 line 232,272 222,271 line 222,271 212,270 line 212,270 203,269 line 203,269 194,267 line 194,267 186,266 line 186,266 178,263 line 178,263 171,261 line 171,261 164,258 line 164,258 159,255 line 159,255 154,252 line 154,252 151,249 line 151,249 148,245"
staff=""
for y in 200 216 232 248 264; do
  staff="$staff line 40,$y 440,$y"
done

"$magick" -size 480x452 gradient:'#1d2f52'-'#0b1424' \
  -fill '#f4ecd8' -stroke '#c9a45c' -strokewidth 3 -draw "roundrectangle 24,150 456,316 14,14" \
  -stroke '#3a3a3a' -strokewidth 2 -draw "$staff" \
  -stroke '#3a3a3a' -strokewidth 4 -draw "line 440,200 440,264 line 432,200 432,264" \
  -fill '#1a1a1a' -stroke none \
  -draw "ellipse 150,240 10,7 0,360" -draw "ellipse 210,224 10,7 0,360" \
  -draw "ellipse 270,232 10,7 0,360" -draw "ellipse 330,208 10,7 0,360" \
  -stroke '#1a1a1a' -strokewidth 3 \
  -draw "line 159,240 159,186 line 219,224 219,172 line 279,232 279,178 line 339,208 339,156" \
  -strokewidth 7 -draw "line 219,172 279,178" \
  -fill none -stroke '#9b2226' -strokewidth 3 -draw "$slur" \
  -fill '#1a1a1a' -stroke none -font "$font" -pointsize 76 -draw "text 70,262 '#'" \
  -fill '#f4ecd8' -font "$font" -pointsize 92 -gravity north -draw "text 0,28 'Ulvo'" \
  -fill '#c9a45c' -font "$sans" -pointsize 26 -gravity north -draw "text 0,336 '1.0'" \
  -fill '#f4ecd8' -font "$sans" -pointsize 20 -gravity north -draw "text 0,378 'makam müziği için nota yazımı'" \
  -type TrueColor -define png:color-type=2 PNG24:"$here/logo.png"
