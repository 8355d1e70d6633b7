// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion's memory commands, run in-process through Main, and train
// once as the real program under Ctrl-C.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "../files/fingerprint.h"
#include "memory_file/memory_test_util.h"
#include "quorin/analysis/match.h"
#include "quorin/memory_file/memory_file.h"
#include "support/companion.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

extern char** environ;

namespace quorin {
namespace {

namespace fs = std::filesystem;

const std::string kWorkedExampleLine =
    "060606060606060606060606"
    "004000001000000012"
    "003000000000000005";

using support::Cli;
using support::CliRun;

std::size_t Lines(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

// "key: value" lines of train's summary.
std::map<std::string, long long> Summary(const std::string& out) {
  std::map<std::string, long long> m;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(": ");
    if (colon != std::string::npos) m[line.substr(0, colon)] = std::stoll(line.substr(colon + 2));
  }
  return m;
}

class MemoryCommands : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& p) { return support::ReadBytes(p); }
  static void Write(const fs::path& p, const std::string& bytes) { support::WriteBytes(p, bytes); }

  support::TempFolder folder_;
  fs::path dir_ = folder_.path();
  std::string file_ = (dir_ / kMemoryFileName).string();
};

TEST_F(MemoryCommands, DumpPrintsRecordStringsOfEitherForm) {
  CliRun r = Cli({"dump", file_});  // no file yet
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");

  const BrainRec second = RecordOf({0, 1, 0, 0, 0, 3, 9, 8, 7, 6, 5, 4}, {0, 999, 0, 0, 0, 1}, {0, 998, 0, 0, 0, 0});
  Write(file_, LegacyText(WorkedExampleRecord(), "00") + "\r\n" + LegacyText(second, "??") + "zz");
  r = Cli({"dump", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kWorkedExampleLine + "\n" + CreaStFrom(second) + "\n");

  const std::string packed = {'\xA2', '\x28', '\x8A', '\xA2', '\x28', '\x8A', '\xA2', '\x28',
                              '\x8A', '\x24', '\x30', '\xE0', '\x40', '\x01', '\x00', '\x1A'};
  Write(file_, packed);
  r = Cli({"dump", file_});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kWorkedExampleLine + "\n");
}

TEST_F(MemoryCommands, DumpOfADamagedFileGivesWhatCameBeforeAndOneErrorLine) {
  Write(file_, LegacyText(WorkedExampleRecord(), "00") + "\r\n" + "06060");
  const CliRun r = Cli({"dump", file_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kWorkedExampleLine + "\n");
  EXPECT_EQ(Lines(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;

  // A file that is there but cannot be read is not shown as empty; its
  // name, shown escaped, cannot break the message's one line.
  Write(dir_ / "plain", "x");
  const CliRun through_file = Cli({"dump", (dir_ / "plain" / "x\ny").string()});
  EXPECT_EQ(through_file.status, 1);
  EXPECT_EQ(Lines(through_file.err), 1u) << through_file.err;
  EXPECT_NE(through_file.err.find("x\\ny"), std::string::npos) << through_file.err;

  // The memory file's own messages name the file escaped as well.
  const fs::path odd = dir_ / "odd\x1b[2J.dat";
  Write(odd, LegacyText(WorkedExampleRecord(), "00") + "\r\n" + "06060");
  const CliRun damaged = Cli({"dump", odd.string()});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err.find('\x1b'), std::string::npos) << damaged.err;
  EXPECT_NE(damaged.err.find("odd\\x1b[2J.dat"), std::string::npos) << damaged.err;

  EXPECT_EQ(Cli({"dump"}).status, 2);
  EXPECT_EQ(Cli({"dump", file_, file_}).status, 2);
}

TEST_F(MemoryCommands, PackWritesWhatTheGameWouldAndDumpReadsItBack) {
  const std::string dropped =
      "060504030201"
      "060606060606"
      "001000000000000000"
      "001000000000000000";
  const std::string kept =
      "000000000220"
      "010203040506"
      "000000000000005999"
      "000000000000005998";
  CliRun r = Cli({"pack", file_}, kWorkedExampleLine + "\n" + dropped + "\n" + kept + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  r = Cli({"dump", file_});
  EXPECT_EQ(r.out, kWorkedExampleLine + "\n" + kept + "\n");

  // Lines ended in CR LF, as written on another system, give the same file.
  const std::string lf_file = Read(file_);
  r = Cli({"pack", file_}, kWorkedExampleLine + "\r\n" + dropped + "\r\n" + kept + "\r\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Read(file_), lf_file);

  // The worked example alone is its sixteen bytes, last line without a line end.
  ASSERT_EQ(Cli({"pack", file_}, kWorkedExampleLine).status, 0);
  EXPECT_EQ(Read(file_).size(), 16u);
  EXPECT_EQ(static_cast<unsigned char>(Read(file_)[15]), 0x1A);

  // Nothing to keep: one zero byte, an empty memory.
  ASSERT_EQ(Cli({"pack", file_}, dropped + "\n").status, 0);
  EXPECT_EQ(Read(file_), std::string(1, '\0'));
}

// Records no game can make are dropped, as the game drops them, and said to
// be; the rest is written and the command succeeds.
TEST_F(MemoryCommands, PackSaysHowManyLinesNoGameCanMake) {
  const std::string crowded =
      "090909090909090909000000"
      "001000000000000000"
      "001000000000000000";
  const std::string from_empty_pit =
      "060600060606060606060606"
      "004000007000000012"
      "003000007000000005";
  const std::string won_above_played =
      "060606060606060606060606"
      "004000001000000012"
      "005000000000000005";
  const std::string seedless(kRecordDigits, '0');
  const std::string filtered =
      "060504030201"
      "060606060606"
      "001000000000000000"
      "001000000000000000";
  CliRun r = Cli({"pack", file_}, kWorkedExampleLine + "\n" + filtered + "\n" + crowded + "\n" + from_empty_pit + "\n" +
                                      kWorkedExampleLine + "\n" + won_above_played + "\n" + seedless + "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "quorin-cli: pack: 4 lines were dropped as records no game can make, the first of them line 3\n");
  r = Cli({"dump", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kWorkedExampleLine + "\n" + kWorkedExampleLine + "\n");

  r = Cli({"pack", file_}, seedless + "\n" + kWorkedExampleLine + "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "quorin-cli: pack: 1 line was dropped as records no game can make, the first of them line 1\n");
}

TEST_F(MemoryCommands, PackRejectsALineThatIsNotARecordAndWritesNothing) {
  ASSERT_EQ(Cli({"pack", file_}, kWorkedExampleLine + "\n").status, 0);
  const std::string before = Read(file_);
  const std::string bad_lines[] = {
      kWorkedExampleLine.substr(1),                                             // 59 digits
      kWorkedExampleLine + "0",                                                 // 61
      kWorkedExampleLine.substr(0, 59) + "x",                                   // not a digit
      "",                                                                       // empty
      "\r",                                                                     // empty, from elsewhere
      kWorkedExampleLine.substr(0, 30) + "\r" + kWorkedExampleLine.substr(31),  // CR inside
      kWorkedExampleLine.substr(0, 59) + "\x1b",                                // escaped in the message
  };
  for (const std::string& bad : bad_lines) {
    const CliRun r = Cli({"pack", file_}, kWorkedExampleLine + "\n" + bad + "\n" + kWorkedExampleLine + "\n");
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_EQ(r.err.find_first_of("\r\x1b"), std::string::npos) << r.err;
    EXPECT_EQ(Read(file_), before);
  }
  EXPECT_EQ(Cli({"pack"}).status, 2);
  // A folder where the file should go: the save fails and says so.
  const CliRun r = Cli({"pack", dir_.string()}, kWorkedExampleLine + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
}

TEST_F(MemoryCommands, TrainLearnsFromGamesAndWritesTheMemory) {
  const CliRun r = Cli({"train", "--games", "40", "--memory", file_, "--seed", "9"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto m = Summary(r.out);
  EXPECT_EQ(m["games"], 40);
  EXPECT_EQ(m["computer won"] + m["drawn"] + m["computer lost"], 40);
  EXPECT_EQ(m["bytes written"], static_cast<long long>(fs::file_size(file_)));

  PositionMemory brain;
  CollectingErrorReport report;
  ASSERT_TRUE(LoadBrain(brain, file_, report));
  EXPECT_GT(brain.size(), 0u);
  EXPECT_LE(static_cast<long long>(brain.size()), m["records in memory"]);
  // Every game starts from the start position, whoever moves first.
  const BrainRec& start = brain[0];
  int played = 0;
  for (int j = 1; j <= 6; ++j) played += start.Played[j];
  EXPECT_EQ(played, 40);

  // The same seed from the same memory plays the same games.
  const std::string other = (dir_ / "other.dat").string();
  ASSERT_EQ(Cli({"train", "--games", "40", "--memory", other, "--seed", "9"}).out, r.out);
  EXPECT_EQ(Read(other), Read(file_));

  // Training again goes on from what was learnt.
  const CliRun again = Cli({"train", "--games", "10", "--memory", file_, "--seed", "10", "--opponent", "random"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_GT(Summary(again.out)["records in memory"], static_cast<long long>(brain.size()));
  ASSERT_TRUE(LoadBrain(brain, file_, report));
  played = 0;
  for (int j = 1; j <= 6; ++j) played += brain[0].Played[j];
  EXPECT_EQ(played, 50);
}

TEST_F(MemoryCommands, TrainRefusesBadOptionsAndDamagedMemory) {
  const cli::Args bad[] = {
      {"train"},
      {"train", "--games"},
      {"train", "--games", "0"},
      {"train", "--games", "ten"},
      {"train", "--games", "-3"},
      {"train", "--games", "5", "--opponent", "clever"},
      {"train", "--games", "5", "--seed", "4294967296"},
      {"train", "--games", "5", "--fast", "yes"},
  };
  for (const cli::Args& args : bad) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
  }
  const std::string damaged = LegacyText(WorkedExampleRecord(), "00") + "\r\n0101";
  Write(file_, damaged);
  const CliRun r = Cli({"train", "--games", "5", "--memory", file_});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
  EXPECT_EQ(Read(file_), damaged);
}

// The signal is caught once /proc says so: the handler is in place.
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  }
  return false;
}
// User plus system time the process has run for, in clock ticks.
long long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the name, which is in parentheses and may hold spaces.
  std::istringstream rest(all.substr(all.rfind(')') + 1));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

// Ctrl-C at the terminal, the terminal closing, the session ending.
class TrainEnding : public MemoryCommands, public ::testing::WithParamInterface<int> {};

TEST_P(TrainEnding, StopsTrainingBetweenGamesAndSaves) {
  const int signal = GetParam();
  const std::string out_path = (dir_ / "out.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string program = QUORIN_CLI;
  std::vector<std::string> words = {program, "train", "--games", "1000000000", "--memory", file_};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // Some games are played once the training has had a third of a second of
  // the processor to itself, however busy the machine.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!Catches(pid, signal) && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const bool caught = Catches(pid, signal);
  const long long playing_from = CpuTicks(pid);
  while (caught && CpuTicks(pid) < playing_from + sysconf(_SC_CLK_TCK) / 3 &&
         std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const bool trained = CpuTicks(pid) >= playing_from + sysconf(_SC_CLK_TCK) / 3;
  ::kill(pid, caught ? signal : SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(caught) << "the training never took the signal over";
  ASSERT_TRUE(trained) << "the training never got a third of a second of the processor";
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

  auto m = Summary(Read(out_path));
  ASSERT_TRUE(m.count("games"));
  EXPECT_GT(m["games"], 0);
  EXPECT_LT(m["games"], 1000000000);
  PositionMemory brain;
  CollectingErrorReport report;
  ASSERT_TRUE(LoadBrain(brain, file_, report));
  int played = 0;
  for (int j = 1; j <= 6; ++j) played += brain[0].Played[j];
  EXPECT_GT(played, 0);
  EXPECT_EQ(m["bytes written"], static_cast<long long>(fs::file_size(file_)));
}

INSTANTIATE_TEST_SUITE_P(Signals, TrainEnding, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace quorin

namespace quorin {
namespace {

// What the real companion did, run in `work` from a fresh process.
struct RealRun {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out, err;
};

// Runs quorin-cli in `work` with `input` on standard input; when
// `unprivileged`, without root's power to open every file, and from a copy
// in `io`: the build folder may be closed to the user nobody. An alarm ends a
// run that hangs.
RealRun RunReal(const fs::path& io, const fs::path& work, const std::vector<std::string>& args,
                const std::string& input, bool unprivileged, rlim_t address_space = 0) {
  const fs::path in = io / "stdin", out = io / "stdout", err = io / "stderr";
  std::ofstream(in, std::ios::binary) << input;
  std::string program = QUORIN_CLI;
  if (unprivileged) {
    program = (io / "quorin-cli").string();
    fs::copy_file(QUORIN_CLI, program, fs::copy_options::skip_existing);
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const int fds[3] = {::open(in.c_str(), O_RDONLY), ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
                        ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)};
    for (int k = 0; k < 3; ++k) ::dup2(fds[k], k);
    if (unprivileged && support::RunsAsRoot() && !support::BecomeNobody()) ::_exit(77);
    if (::chdir(work.c_str()) != 0) ::_exit(78);
    const struct rlimit limit = {address_space, address_space};
    if (address_space != 0 && ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(79);
    ::alarm(120);
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  RealRun r;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  auto read = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  r.out = read(out);
  r.err = read(err);
  return r;
}

using quorin::testing::Fingerprint;

class RealCompanion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorin-real-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    io_ = pattern;
    work_ = io_ / "work";
    fs::create_directory(work_);
    // Open to the unprivileged runs, as a user's own folder is to the user.
    fs::permissions(io_, fs::perms::all);
    fs::permissions(work_, fs::perms::all);
  }
  void TearDown() override { fs::remove_all(io_); }

  // A memory file of a few trained games, as the game leaves one.
  void TrainedMemory(const std::string& name) {
    ASSERT_EQ(RunReal(io_, work_, {"train", "--games", "5", "--seed", "7", "--memory", name}, "", false).status, 0);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path io_, work_;
};

// Each way a memory file can be there without being one the companion may
// read: one clear line that names what is wrong, the status of a failure,
// at once, and the file exactly as it was.
TEST_F(RealCompanion, AFileThatIsNoReadableMemoryIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> setup;  // makes "dataqrn.dat" or the file named in args
    std::vector<std::string> args;
    std::string input;
    bool unprivileged;
    int status;
    const char* says;
  };
  auto trained = [this] { TrainedMemory("dataqrn.dat"); };
  auto huge = [this] {
    std::ofstream(work_ / "dataqrn.dat").close();
    fs::resize_file(work_ / "dataqrn.dat", std::uintmax_t{100} << 30);  // sparse: no disk taken
  };
  auto zero = [this] { fs::create_symlink("/dev/zero", work_ / "dataqrn.dat"); };
  auto fifo = [this] { ASSERT_EQ(::mkfifo((work_ / "dataqrn.dat").c_str(), 0644), 0); };
  auto folder = [this] { fs::create_directory(work_ / "dataqrn.dat"); };
  auto shut = [this] {
    TrainedMemory("dataqrn.dat");
    // The user's own file, which the user may write but not read.
    if (support::RunsAsRoot()) {
      ASSERT_EQ(::chown((work_ / "dataqrn.dat").c_str(), support::kNobody, support::kNobody), 0);
    }
    fs::permissions(work_ / "dataqrn.dat", fs::perms::owner_write);
  };
  auto notes = [this] { fs::copy_file(QUORIN_README, work_ / "dataqrn.dat"); };
  const std::vector<std::string> train = {"train", "--games", "5", "--memory", "dataqrn.dat"};
  const std::vector<std::string> play = {"play", "--memory", "dataqrn.dat"};
  const std::vector<std::string> dump = {"dump", "dataqrn.dat"};
  const Case cases[] = {
      {"empty input to pack", trained, {"pack", "dataqrn.dat"}, "", false, 2, "holds no record strings"},
      {"100 GiB, dump", huge, dump, "", false, 1, "the limit is 1 GiB"},
      {"100 GiB, train", huge, train, "", false, 1, "the limit is 1 GiB"},
      {"100 GiB, play", huge, play, "1 1,2\n", false, 1, "the limit is 1 GiB"},
      {"/dev/zero, dump", zero, dump, "", false, 1, "a device, not a regular file"},
      {"/dev/zero, train", zero, train, "", false, 1, "a device, not a regular file"},
      {"named pipe, dump", fifo, dump, "", false, 1, "a named pipe, not a regular file"},
      {"named pipe, train", fifo, train, "", false, 1, "a named pipe, not a regular file"},
      {"named pipe, pack",
       fifo,
       {"pack", "dataqrn.dat"},
       kWorkedExampleLine + "\n",
       false,
       1,
       "a named pipe, not a regular file"},
      {"folder, dump", folder, dump, "", false, 1, "a folder, not a regular file"},
      {"cannot be opened, train", shut, train, "", true, 1, "cannot be opened: Permission denied"},
      {"cannot be opened, dump", shut, dump, "", true, 1, "cannot be opened: Permission denied"},
      {"a README, train", notes, train, "", false, 1, "is damaged: record 1 cannot come from a game"},
      {"a README, play", notes, play, "1 1,2\n", false, 1, "is damaged: record 1 cannot come from a game"},
      {"a README, dump", notes, dump, "", false, 1, "is damaged: record 1 cannot come from a game"},
  };
  const std::string no_unprivileged_run = support::WhyNoUnprivilegedRun(work_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.unprivileged && !no_unprivileged_run.empty()) continue;
    fs::remove_all(work_);
    fs::create_directory(work_);
    fs::permissions(work_, fs::perms::all);
    c.setup();
    const std::string before = Fingerprint(work_ / "dataqrn.dat");
    const RealRun r = RunReal(io_, work_, c.args, c.input, c.unprivileged);
    ASSERT_NE(r.status, 77) << "root could not become the user nobody";
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("dataqrn.dat"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Fingerprint(work_ / "dataqrn.dat") == before) << "the file changed";
    EXPECT_EQ(Entries(), std::vector<std::string>{"dataqrn.dat"});
  }
  if (!no_unprivileged_run.empty())
    GTEST_SKIP() << "the other cases passed; those without root's power did not run: " << no_unprivileged_run;
}

// A named pipe where a command reads or writes a file it was named, or its
// tables by default: refused or gone without at once, and left as it was.
// The run's alarm ends one that hangs, as a failure.
TEST_F(RealCompanion, ANamedPipeUnderAFileNameHangsNothing) {
  const fs::path cache = io_ / "cache";
  fs::create_directories(cache / "quorin");
  const fs::path default_tables = cache / "quorin" / "endgame.tables";
  const std::string small = "30,0,0,0,0,2,1,34,0,0,0,0,2,3", small_answer = "12: -4\n13: -2\nbest: 13\n";
  const std::string without = " is a named pipe, not a regular file; going on without endgame tables";
  struct Case {
    const char* name;
    fs::path pipe;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string says;
  };
  const Case cases[] = {
      {"analyse, named tables", work_ / "t", {"analyse", small, "--tables", "t"}, "", 0, small_answer, "t" + without},
      {"analyse, default tables",
       default_tables,
       {"analyse", small},
       "",
       0,
       small_answer,
       default_tables.string() + without},
      {"analyse, boards from standard input", default_tables, {"analyse"}, small + "\n", 0, small_answer, without},
      {"tables build",
       work_ / "t",
       {"tables", "build", "--seeds", "2", "--tables", "t"},
       "",
       1,
       "",
       "t cannot be written: it is not a regular file"},
      {"play",
       work_ / "dataqrn.dat",
       {"play", "--memory", "dataqrn.dat"},
       "1 1,2\n",
       1,
       "",
       "a named pipe, not a regular file"},
  };
  ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::mkfifo(c.pipe.c_str(), 0644), 0);
    const RealRun r = RunReal(io_, work_, c.args, c.input, false);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(c.pipe))) << "the pipe was replaced";
    fs::remove(c.pipe);
    EXPECT_TRUE(fs::is_empty(work_));
  }
  ::unsetenv("XDG_CACHE_HOME");
}

// Memory running out in the middle of a command ends it with one line, and
// the memory file it would have saved to stays as it was.
TEST_F(RealCompanion, RunningOutOfMemoryIsOneLineAndLosesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  TrainedMemory("dataqrn.dat");
  const std::string before = Fingerprint(work_ / "dataqrn.dat");
  const RealRun r =
      RunReal(io_, work_, {"train", "--games", "1000000000", "--memory", "dataqrn.dat"}, "", false, rlim_t{60} << 20);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorin-cli: train: ran out of memory\n");
  EXPECT_TRUE(Fingerprint(work_ / "dataqrn.dat") == before);
  EXPECT_EQ(Entries(), std::vector<std::string>{"dataqrn.dat"});
}

TEST_F(RealCompanion, ALinkedMemoryHasItsTargetReplacedAndTheLinkStays) {
  fs::create_directory(work_ / "kept");
  TrainedMemory("kept/memory.dat");
  const std::string old_records = RunReal(io_, work_, {"dump", "kept/memory.dat"}, "", false).out;
  fs::create_symlink("kept/memory.dat", work_ / "dataqrn.dat");
  ASSERT_EQ(RunReal(io_, work_, {"train", "--games", "5", "--seed", "8"}, "", false).status, 0);
  EXPECT_TRUE(fs::is_symlink(work_ / "dataqrn.dat"));
  EXPECT_EQ(fs::read_symlink(work_ / "dataqrn.dat"), "kept/memory.dat");
  const RealRun after = RunReal(io_, work_, {"dump", "kept/memory.dat"}, "", false);
  EXPECT_EQ(after.status, 0);
  // Nothing lost: the positions of before lead the memory of after.
  auto positions = [](const std::string& dump) {
    std::vector<std::string> p;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) p.push_back(line.substr(0, 24));
    return p;
  };
  const std::vector<std::string> before = positions(old_records), now = positions(after.out);
  ASSERT_GT(now.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), now.begin()));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"dataqrn.dat", "kept"}));
}

// pack killed at random moments of its save: the file is always the old
// memory or the new one, whole, and what a killed save left is gone after
// the next save.
TEST_F(RealCompanion, KilledDuringASaveLeavesTheOldFileOrTheNewAndNothingElse) {
  std::string records;
  std::mt19937 random(5);
  for (int n = 0; n < 100000; ++n) records += CreaStFrom(RandomRecord(random, false)) + "\n";
  ASSERT_EQ(RunReal(io_, work_, {"pack", "dataqrn.dat"}, kWorkedExampleLine + "\n", false).status, 0);
  const std::string old_bytes = Read(work_ / "dataqrn.dat");
  std::ofstream(io_ / "records", std::ios::binary) << records;

  std::string new_bytes;
  for (int trial = 0; trial < 20; ++trial) {
    const pid_t child = ::fork();
    if (child == 0) {
      const int in = ::open((io_ / "records").c_str(), O_RDONLY);
      ::dup2(in, 0);
      if (::chdir(work_.c_str()) != 0) ::_exit(78);
      ::execl(QUORIN_CLI, QUORIN_CLI, "pack", "dataqrn.dat", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 100000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string now = Read(work_ / "dataqrn.dat");
    if (now != old_bytes) {
      if (new_bytes.empty()) new_bytes = now;
      ASSERT_TRUE(now == new_bytes) << "trial " << trial << ": neither the old memory nor the new";
    }
  }
  ASSERT_EQ(RunReal(io_, work_, {"pack", "dataqrn.dat"}, kWorkedExampleLine + "\n", false).status, 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"dataqrn.dat"});
}

}  // namespace
}  // namespace quorin
