// The window-less view writes files the safe way: beside the old one, then
// renamed over it, so that a failed write never destroys what was there.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "play/HeadlessView.h"

namespace vortana {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HeadlessFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vortana-headless-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // Nothing but the files named is left in the folder.
    void ExpectOnly(std::initializer_list<std::string> names) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, std::vector<std::string>(names));
    }
    fs::path folder;
    HeadlessView view;
};

TEST_F(HeadlessFiles, AWriteReplacesTheFileWhole) {
    const fs::path game = folder / "game.vor";
    std::ofstream(game, std::ios::binary) << "an older and much longer record\r\n";
    EXPECT_EQ(view.WriteTextFile(game.string(), "new\r\nrecord\r\n"), std::nullopt);
    EXPECT_EQ(Contents(game), "new\r\nrecord\r\n");
    ExpectOnly({"game.vor"});
}

TEST_F(HeadlessFiles, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
    // A folder where the file should go: the rename over it fails.
    const fs::path blocked = folder / "blocked.vor";
    fs::create_directories(blocked / "inside");
    const std::optional<std::string> reason = view.WriteTextFile(blocked.string(), "record");
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->empty());
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    ExpectOnly({"blocked.vor"});

    // A folder that does not exist: nothing is created.
    EXPECT_TRUE(view.WriteTextFile((folder / "missing" / "game.vor").string(), "record").has_value());
    ExpectOnly({"blocked.vor"});
}

}  // namespace
}  // namespace vortana
