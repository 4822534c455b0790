// ulvo-cli-render compresses its PDF pages with zlib's fastest level.
//
// Qt's PDF writer compresses every stream of the file through deflateInit at
// zlib's default level, 6. On a page's content (thousands of short path
// operators much alike) that level searches long chains of earlier matches
// and takes as long as everything else the page costs; level 1 makes the
// file about a quarter larger and the whole page twice as fast. Qt offers no
// setting for it, so this program defines deflateInit itself: the dynamic
// linker binds Qt's call to the program's own definition before zlib's, and
// the definition passes every call on to zlib with level 1 where the caller
// left the level to zlib. Calls that name a level keep it, and other ways
// into zlib (deflateInit2, compress2: libpng, qCompress) are not touched.
#include <zlib.h>

extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  if (level == Z_DEFAULT_COMPRESSION) level = Z_BEST_SPEED;
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8 /* zlib's own memory level */,
                       Z_DEFAULT_STRATEGY, version, streamSize);
}
