// A test that runs the real game binary in a folder of its own: writes input
// files there, runs the game with arguments, and reads back what it printed
// and the JSON it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace testing_support {

class GameBinaryRun : public ::testing::Test {
  protected:
    explicit GameBinaryRun(std::string folderPrefix) : prefix_(std::move(folderPrefix)) {}

    void SetUp() override {
        const auto* unit = ::testing::UnitTest::GetInstance();
        folder = std::filesystem::temp_directory_path() /
                 (prefix_ + std::to_string(unit->random_seed()) + "-" +
                  unit->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // The game's exit code, or -1 when it did not exit normally.
    int run(const std::string& arguments) {
        const std::string command = std::string(SKYLULL_BINARY) + " " + arguments + " >" +
                                    (folder / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // What the last run printed, both streams.
    std::string output() {
        std::ifstream in(folder / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A relative path is taken inside the test's folder; a discarded value
    // when the file is missing or not JSON.
    nlohmann::json readJson(const std::filesystem::path& path) {
        std::ifstream in(path.is_absolute() ? path : folder / path);
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::filesystem::path folder;

  private:
    std::string prefix_;
};

}  // namespace testing_support
