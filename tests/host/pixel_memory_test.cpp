#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

#include "host/cpu/pixman_graphics.hpp"
#include "host/pixel_memory.hpp"

namespace {

/// The pages of this process in memory now.
long resident_pages() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident;
}

TEST(PixelMemory, AFreedLargeBlockGoesBackToTheSystemAtOnceThoughBlocksAfterItStay) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks on purpose";
#endif
    host::map_large_blocks_alone();
    const long page = sysconf(_SC_PAGESIZE);
    for (const std::size_t bytes : {std::size_t{128} << 10, std::size_t{1} << 20, std::size_t{3} << 20}) {
        void* block = std::malloc(bytes);
        std::memset(block, 1, bytes);
        asm volatile("" : : "r"(block) : "memory");  // the block is used, and not to be optimised away
        void* after = std::malloc(64);               // so that the block is not at the top of the heap
        const long before = resident_pages();
        std::free(block);
        EXPECT_GE(before - resident_pages(), static_cast<long>(bytes) / page - 1) << bytes << " bytes";
        std::free(after);
    }
}

TEST(PixelMemory, AScreenOfItsOwnTakesMemoryOnlyOnceItIsDrawnOn) {
    const long page = sysconf(_SC_PAGESIZE);
    const engine::PixelSize screen{1080, 2400};
    const long screen_pages = static_cast<long>(screen.width) * screen.height * 4 / page;
    const long before = resident_pages();
    host::PixmanGraphics graphics(screen, 1);
    EXPECT_LT(resident_pages() - before, screen_pages / 10);
    const engine::Bitmap drawn = graphics.read_pixels(engine::no_texture);
    EXPECT_EQ(drawn.size, screen);
    EXPECT_EQ(drawn.pixels.front(), (engine::Pixel{0, 0, 0, 0}));
}

}  // namespace
