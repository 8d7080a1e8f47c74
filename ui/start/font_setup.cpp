#include "ui/start/font_setup.h"

#include <system_error>

#include <malloc.h>

#ifdef VANU_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vanu {

FontSetup::FontSetup() {
#ifdef VANU_HAVE_FONTCONFIG
    // A thread that cannot be started leaves the reading to Qt, as before.
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
#endif
}

FontSetup::~FontSetup() { Wait(); }

void FontSetup::Wait() {
    if (!reader_.joinable()) return;
    reader_.join();
    malloc_trim(0);
}

}  // namespace vanu
