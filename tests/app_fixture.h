// A started program in a folder of its own: default.cfg copied from data/, no vanu.ini.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "fake_prompts.h"
#include "model/state.h"

namespace vanu::testing {

namespace fs = std::filesystem;

inline std::string Read_All(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write_All(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A fresh, empty folder under the system's temporary folder, removed afterwards.
class Temp_Dir {
public:
    Temp_Dir() {
        std::string pattern = (fs::temp_directory_path() / "vanu-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
    }
    ~Temp_Dir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

class App_Test : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(VANU_SOURCE_DATA) / "default.cfg", dir.path() / "default.cfg");
        Start_Up(state, prompts, dir.path().string());
    }

    Temp_Dir dir;
    Fake_Prompts prompts;
    State state;
};

}  // namespace vanu::testing
