// Makes a drawn picture ready for the window to sample, as it would be made at run time: lumo-spread-edges IN.png
// OUT.png
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "platform/draw/EdgeSpreading.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} DRAWN.png BAKED.png\n", argv[0]);
        return 2;
    }
    std::ostringstream bytes;
    bytes << std::ifstream(argv[1], std::ios::binary).rdbuf();
    std::optional<platform::Bitmap> picture = platform::Bitmap::Decode(bytes.view());
    if (!picture) {
        fmt::print(stderr, "{}: not a picture\n", argv[1]);
        return 1;
    }
    platform::SpreadEdges(*picture);
    std::ofstream out(argv[2], std::ios::binary);
    out << picture->EncodePng();
    if (!out.flush()) {
        fmt::print(stderr, "{}: cannot be written\n", argv[2]);
        return 1;
    }
}
