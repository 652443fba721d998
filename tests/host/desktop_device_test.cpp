/*
 * Checks how an address reaches the desktop's opener, with a PATH that holds only a temporary
 * folder, at first empty and then with a script in it.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "host/desktop/desktop_device.hpp"
#include "host/directories.hpp"

namespace {

TEST(DesktopDevice, HandsAnAddressToTheOpenerUntouchedAndSaysWhenThereIsNone) {
    const host::TemporaryDirectory folder;
    const auto opener = folder.path() / "xdg-open";
    const std::string url = "https://a.example/?x=$(exit 1);y='`z`' &";
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    host::DesktopDevice device({}, {});

    EXPECT_FALSE(device.open_url(url));
    // The script ends each argument with a bar, so a split or expanded address would not read back
    // as the address plus one bar.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n";
    permissions(opener, std::filesystem::perms::owner_all);
    EXPECT_TRUE(device.open_url(url));
    // The script must have finished before its output is read.
    wait(nullptr);
    setenv("PATH", path.c_str(), 1);

    std::string arguments;
    std::getline(std::ifstream(opener.string() + ".arguments"), arguments);
    EXPECT_EQ(arguments, url + "|");
}

}  // namespace
