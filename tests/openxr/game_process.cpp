/*
 * Starts the game as a child process and drives it frame by frame over a socket pair. One byte
 * passes to the game to let it go on and one comes back when the turn is the test's again; a
 * closed socket means that the game has ended. What it prints goes to a file in its own folder,
 * which is read for AwaitOutput and for each failure message.
 */
#include "openxr/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/format.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Only a game that hangs waits this out.
constexpr std::chrono::milliseconds Patience = 3min;

}  // namespace

GameProcess::GameProcess(stand_in::Link& runtime) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("there is no socket");
  Turns_ = ends[0];
  // The game inherits this end, and the link tells the runtime in it which descriptor to use.
  runtime.Turns = ends[1];
  // The game must not inherit the test's end, or it would hold its own connection open after the
  // test is gone.
  fcntl(Turns_, F_SETFD, FD_CLOEXEC);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // The order matters: errors are sent to wherever the output goes at that moment.
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, Folder_.Write("output", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> words = {"env", "XDG_DATA_HOME=" + Folder_.Path().string(), "ALSOFT_DRIVERS=null"};
  std::ranges::move(ProgramCommand("lirra"), std::back_inserter(words));
  std::vector<char*> arguments;
  // These pointers lead into the strings of words, which must not change from here on.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&Id_, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // While this copy was open, the end of the game would not close the connection, and TakeTurn
  // would wait in vain.
  close(ends[1]);
  if (error != 0) throw std::runtime_error("the game cannot be started");
}

GameProcess::~GameProcess() {
  if (Id_ != 0) {
    kill(Id_, SIGKILL);
    waitpid(Id_, nullptr, 0);
  }
  close(Turns_);
}

void GameProcess::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (!TakeTurn()) Fail("has ended");
  }
}

void GameProcess::StepUntil(std::string_view what, const std::function<bool()>& condition, int most_frames) {
  // The condition is checked before the first step, so one that already holds costs no frame.
  for (int i = 0; !condition(); ++i) {
    if (i == most_frames) Fail(engine::Format("never came to {0}", what));
    Step();
  }
}

void GameProcess::AwaitOutput(std::string_view text) const {
  const Clock::time_point deadline = Clock::now() + Patience;
  while (Output().find(text) == std::string::npos) {
    if (Clock::now() > deadline) Fail(engine::Format("never said \"{0}\"", text));
    std::this_thread::sleep_for(10ms);
  }
}

void GameProcess::AskToQuit() const { kill(Id_, SIGTERM); }

int GameProcess::AwaitExitCode() {
  const Clock::time_point deadline = Clock::now() + Patience;
  while (TakeTurn()) {
    if (Clock::now() > deadline) Fail("does not end");
  }
  int status = 0;
  // Clearing Id_ keeps the destructor from killing or awaiting a process that is already gone. A
  // death by SIGKILL is answered as -9.
  waitpid(std::exchange(Id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string GameProcess::Output() const {
  std::ifstream file(Folder_.Path() / "output");
  return {std::istreambuf_iterator<char>(file), {}};
}

bool GameProcess::TakeTurn() {
  char token = 0;
  // The game has the first turn, so the first call only waits. MSG_NOSIGNAL keeps a closed socket
  // from killing the test with SIGPIPE.
  if (HasTurn_) send(Turns_, &token, 1, MSG_NOSIGNAL);
  pollfd answer{.fd = Turns_, .events = POLLIN};
  // A closed connection wakes poll as well; recv then reads nothing and the answer is false.
  if (TEMP_FAILURE_RETRY(poll(&answer, 1, Patience.count())) != 1) Fail("hangs");
  return HasTurn_ = recv(Turns_, &token, 1, 0) == 1;
}

void GameProcess::Fail(std::string_view what) const {
  throw std::runtime_error(engine::Format("the game {0}. It printed:\n{1}", what, Output()));
}

}  // namespace test
