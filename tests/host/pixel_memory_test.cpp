#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "host/cpu/pixman_graphics.hpp"
#include "host/pixel_memory.hpp"
#include "host/scripted/virtual_host.hpp"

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

TEST(PixelMemory, TheScriptedPlayerGivesEveryLargeBlockAMappingOfItsOwnAsTheGameDoes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks on purpose";
#endif
    const host::VirtualHost host;
    // Left to itself, the allocator raises its threshold to the size of a mapped block once it is freed, and the next
    // picture of that size would come from a gap in the heap, whose pages stay when it goes.
    constexpr std::size_t picture = std::size_t{4} << 20;
    for (int each = 0; each < 2; ++each) {
        void* block = std::malloc(picture);
        asm volatile("" : : "r"(block) : "memory");
        EXPECT_GE(mallinfo2().hblkhd, picture) << "picture " << each;
        std::free(block);
    }
}

TEST(PixelMemory, WhatTheAllocatorHoldsFreeGoesBackOnceAFrameHasBeenShownAfterAnyTextureWasDestroyed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks on purpose";
#endif
    host::map_large_blocks_alone();
    const long page = sysconf(_SC_PAGESIZE);
    constexpr std::size_t block = std::size_t{32} << 10;  // small enough to come from the heap
    constexpr std::size_t freed = std::size_t{4} << 20;
    host::PixmanGraphics graphics(engine::PixelSize{64, 64}, 1);
    // Far too small to have counted as worth handing back on its own.
    const engine::TextureId texture = graphics.create_texture({{8, 8}, std::vector<engine::Pixel>(64)});

    // Used and freed in a gap below a block that stays, as the driver's blocks are: the allocator keeps the pages.
    std::vector<void*> blocks;
    for (std::size_t made = 0; made <= freed; made += block) {
        blocks.push_back(std::memset(std::malloc(block), 1, block));
    }
    for (std::size_t each = 0; each + 1 < blocks.size(); ++each) {
        std::free(blocks[each]);
    }
    const long before = resident_pages();
    graphics.return_freed_memory();
    EXPECT_LT(before - resident_pages(), static_cast<long>(freed) / page / 4) << "nothing was destroyed";

    graphics.destroy_texture(texture);
    graphics.return_freed_memory();
    EXPECT_GE(before - resident_pages(), static_cast<long>(freed) / page * 9 / 10);
    std::free(blocks.back());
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
