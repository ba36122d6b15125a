#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/script_driver.h"
#include "app/state_dump.h"
#include "app/session.h"

// A whole game on the virtual clock, silent, with its own data folder.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() / ("qb-test-" + std::to_string(::getpid()) + "-" + testName());
    std::filesystem::remove_all(dataDir);
    start();
  }
  void TearDown() override {
    driver.reset();
    session.reset();
    std::filesystem::remove_all(dataDir);
  }
  // Suite and test name as one folder name: a parametrised test's "Case/Name" holds a '/'.
  static std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') c = '_';
    return name;
  }
  // (Re)starts the app on the same data folder, as a player relaunching it.
  void start() {
    driver.reset();
    session.reset();
    sound = std::make_unique<platform::SilentSound>();
    app::SessionOptions options;
    options.dataDir = dataDir;
    options.settingsFile = settingsFile;
    session = std::make_unique<app::GameSession>(options, *sound, network);
    driver = std::make_unique<app::ScriptDriver>(*session, network, out);
    // The house adverts would cover the screens these tests tap; the advert tests want them.
    if (!advertsOn) run("adverts unsupported\n");
  }
  void run(const std::string& script) {
    std::istringstream in(script);
    ASSERT_TRUE(driver->run(in)) << driver->error();
  }
  void toMenu() { run("wait 10100\nexpect frame playpage\n"); }
  void newGame() {
    toMenu();
    run("tap play_btn\ntap next_btn\nexpect frame main\n");
  }
  game::MainTimeline& ads() { return session->ads(); }
  std::filesystem::path recordFile() const { return dataDir / "Quillbrook.json"; }

  bool advertsOn = false;
  std::optional<std::filesystem::path> settingsFile;
  std::filesystem::path dataDir;
  platform::ScriptedNetworkInfo network;
  std::unique_ptr<platform::SilentSound> sound;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<app::ScriptDriver> driver;
  std::ostringstream out;
};
