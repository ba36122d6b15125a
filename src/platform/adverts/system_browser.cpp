#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/adverts/browser.h"
#include "platform/core/log.h"

namespace platform {

void SystemBrowser::launch(const std::string& address) {
  // Everything exec needs is ready before fork: the child only calls exec and _exit.
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    logWarning("browser: cannot start xdg-open");
    return;
  }
  if (child == 0) {
    // A grandchild runs the opener, so nothing is left for us to reap later.
    if (fork() == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace platform
