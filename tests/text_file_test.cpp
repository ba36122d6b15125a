/*
 * Checks that a file is read whole and unaltered, and that an empty file gives an empty string
 * while a missing file or a folder gives no value.
 */
#include "platform/core/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(TextFile, ReadsAWholeFileAndTellsAMissingOneFromAnEmptyOne) {
  const fs::path dir = fs::temp_directory_path() / ("qb-text-file-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The explicit length carries the string past its zero byte, where a plain literal would end.
  const std::string bytes("line one\r\nline two\0after a zero byte", 35);
  std::ofstream(dir / "whole.txt", std::ios::binary) << bytes;
  std::ofstream(dir / "empty.txt");
  EXPECT_EQ(platform::readTextFile(dir / "whole.txt"), bytes);
  EXPECT_EQ(platform::readTextFile(dir / "empty.txt"), std::string());
  EXPECT_EQ(platform::readTextFile(dir / "missing.txt"), std::nullopt);
  EXPECT_EQ(platform::readTextFile(dir), std::nullopt);  // a folder is no file to read
  fs::remove_all(dir);
}

}  // namespace
