// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion run in-process, as a script would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "memory_file/memory_test_util.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/position_memory.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/record_codec.h"
#include "support/companion.h"
#include "support/temp_folder.h"
#include "text.h"

namespace quorin::cli {
namespace {

using Outcome = support::CliRun;
using support::Cli;
using TempDir = support::TempFolder;

// Three games against a random side 1, one memory carried through them.
constexpr char kThreeGames[] =
    "1 5,1,3,1,4,5,6,3,5,2,1,5,2,4,4,6,1,5,3,5,6,2,5,3,6,4,5,6\n"
    "1 4,6,2,4,1,5,2,5,6,4,3,3,2,3,6,4,1,5,2,3,6,5,4,6,5,6\n"
    "2 3,5,4,5,4,6,1,4,2,6,4,5,6,2,4,5,1,5,2,3,6,5,6,4,5,6\n";
// One line a game: the moves in order as side:cell, then " = " and the final seeds of cells 0 to
// 13. Side 1's moves are the pits of the input line, and the computer's are cells 8 to 13. Cell 0
// is the computer's store and cell 7 is side 1's, so the first game ends 52 to 20, which makes the
// 72 seeds of the board. The literals break in the middle of moves ("2:1" then "1 1:1") and are
// joined by the compiler, so a space added at a break changes the expected text.
constexpr char kThreeGamesPlayed[] =
    "1:5 2:13 1:1 2:12 1:3 2:13 2:12 1:1 2:13 2:11 1:4 2:13 1:5 2:12 2:13 2:11 1:6 2:13 2:12 "
    "2:13 2:11 1:3 2:12 1:5 2:13 2:10 1:2 2:13 1:1 2:12 2:13 2:11 1:5 2:13 2:12 1:2 2:13 2:9 "
    "1:4 2:13 2:8 1:4 2:13 2:12 2:13 2:10 2:13 2:11 2:13 2:12 2:13 2:9 1:6 2:13 2:12 2:13 2:1"
    "1 1:1 2:13 2:12 1:5 2:13 2:10 1:3 2:12 1:5 2:13 2:11 1:6 2:12 1:2 2:13 2:10 1:5 2:11 1:3"
    " 2:12 1:6 1:4 1:5 2:13 2:9 1:6 = 52,0,0,0,0,0,0,20,0,0,0,0,0,0\n"
    "1:4 2:13 1:6 2:13 2:12 1:2 2:13 2:11 1:4 2:13 2:12 1:1 2:13 2:10 1:5 2:13 1:2 2:12 2:13 "
    "2:11 1:5 2:13 2:12 1:6 2:13 1:4 2:12 1:3 2:13 1:3 2:9 1:2 2:13 2:12 2:13 2:11 2:13 2:10 "
    "2:13 2:12 2:13 2:11 1:3 2:12 1:6 2:13 2:9 1:4 2:8 1:1 2:13 2:12 2:13 2:11 1:5 2:13 2:12 "
    "2:13 2:10 2:13 2:9 2:13 2:12 2:13 2:11 2:13 2:12 1:2 2:13 2:10 1:3 2:11 1:6 2:12 1:5 2:1"
    "3 2:11 1:4 2:12 1:6 2:13 2:8 2:13 2:12 1:5 2:13 2:11 1:6 = 53,0,0,0,0,0,0,19,0,0,0,0,0,0\n"
    "2:13 1:3 2:12 1:5 2:13 1:4 2:13 2:12 2:13 2:9 1:5 2:13 2:12 1:4 2:13 2:8 1:6 2:13 1:1 2:"
    "13 2:11 1:4 2:13 2:12 1:2 2:13 1:6 2:12 1:4 2:13 2:11 1:5 2:8 2:13 2:12 2:13 2:10 1:6 2:"
    "13 1:2 2:12 2:13 2:11 1:4 2:13 2:12 1:5 1:1 2:13 2:10 1:5 2:11 1:2 2:12 1:3 2:12 1:6 2:1"
    "1 1:5 2:12 1:6 1:4 2:10 1:5 2:12 1:6 = 55,0,0,0,0,0,0,17,0,0,0,0,0,0\n";

// Side 1 opens with pit 3 and wins; when the computer opens the next game,
// its memory of the same opening (seen from its side) replaces pit 13 by
// pit 10.
constexpr char kLearning[] =
    "1 3,1,1,5,2,4,2,1,2,1,4,3,4,5,2,3,4,4,2,3,4,1,2,4,3,4\n"
    "2 3,1,2,4,5,4,6,3,5,1,4,5,2,5,6,4,3,2,5,1,3,5,2,4,6,5,3,4,5,6\n";
// Side 1 wins the first game by 37 (cell 7) to 35 (cell 0). The second line starts with the
// computer's 2:10, the move that TheComputerUsesWhatSide1Taught looks for.
constexpr char kLearningPlayed[] =
    "1:3 2:13 1:1 2:12 1:1 2:13 2:10 1:5 2:13 1:2 2:13 2:9 1:4 2:13 1:2 2:10 2:13 2:9 1:1 2:1"
    "0 1:2 2:12 1:1 2:13 2:11 1:4 2:13 2:12 1:3 2:13 1:4 2:12 1:5 2:13 2:12 1:2 2:13 2:11 1:3"
    " 2:13 2:12 1:4 2:13 2:8 1:4 2:13 2:10 2:13 2:12 2:13 2:9 2:13 2:11 2:13 2:12 2:13 2:10 1"
    ":2 2:11 1:3 2:12 1:4 2:13 2:8 1:1 2:9 1:2 2:10 1:4 2:11 1:3 2:12 1:4 2:13 = 35,0,0,0,0,0"
    ",0,37,0,0,0,0,0,0\n"
    "2:10 1:3 2:13 1:1 2:12 1:2 2:13 2:11 1:4 2:13 1:5 2:13 2:11 1:4 2:13 2:10 1:6 2:13 1:3 2"
    ":9 1:5 2:13 2:11 2:13 2:12 1:1 2:13 2:10 2:13 2:12 1:4 2:13 2:11 1:5 2:12 1:2 2:13 2:9 1"
    ":5 2:8 1:6 2:13 1:4 2:10 2:13 2:12 1:3 2:13 2:9 1:2 2:13 2:12 1:5 2:13 2:11 1:1 2:13 2:1"
    "2 1:3 2:13 2:10 1:5 1:2 2:11 1:4 2:12 1:6 2:8 2:12 2:11 1:5 2:12 1:3 2:10 1:4 2:12 1:5 2"
    ":11 1:6 = 50,0,0,0,0,0,0,22,0,0,0,0,0,0\n";

// Goes through the program's own command table, so a command added there is checked here without a
// change to this test.
TEST(Cli, HelpListsEveryCommandAndEachCommandAnswersItsOwn) {
  const Outcome help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.err.empty());
  for (const Command* c : Commands()) {
    // The line break and two spaces before the name, and the space after it, make this match an
    // entry of the list and not the same word inside a sentence.
    EXPECT_NE(help.out.find("\n  " + std::string(c->name) + " "), std::string::npos) << c->name;
    const std::string usage = UsageLine(*c) + "\n";
    // Asked anywhere among the options, even beside words that are wrong.
    for (const Args& words : {Args{std::string(c->name), "--help"}, Args{std::string(c->name), "--nonsense", "--help"},
                              Args{"help", std::string(c->name)}}) {
      const Outcome r = Cli(words);
      EXPECT_EQ(r.status, 0) << words[0] << " " << words[1];
      // rfind with position 0 can match at the start alone, so this asks whether the output begins
      // with the usage line.
      EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
      EXPECT_NE(r.out.find("\n  --help "), std::string::npos) << r.out;
      EXPECT_TRUE(r.err.empty()) << r.err;
    }
    // Checks that each option in the command's table has an entry of its own in the help text.
    for (const OptionDef& o : c->options)
      EXPECT_NE(HelpText(*c).find("\n  " + std::string(o.name) + " "), std::string::npos) << o.name;
  }
  // After "--" it is an operand like any other.
  const Outcome operand = Cli({"pick", "--", "--help"});
  // Status 2 and a complaint about CELLS show that "--help" was read as a board here. Had it been
  // taken as the option, the status would be 0.
  EXPECT_EQ(operand.status, 2);
  EXPECT_EQ(operand.err.rfind("quorin-cli: pick: CELLS: ", 0), 0u) << operand.err;
  EXPECT_EQ(Cli({"pick", "--", "0,6,6,6,6,6,6,0,6,6,6,6,6,6"}).out, "13\n");
}

TEST(Cli, VersionNamesTheProgramAndItsLicence) {
  const Outcome r = Cli({"--version"});
  EXPECT_EQ(r.status, 0);
  // QUORIN_VERSION has to be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(r.out.rfind("quorin-cli (Quorin) " QUORIN_VERSION "\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("GPL-3.0-or-later"), std::string::npos) << r.out;
  EXPECT_EQ(Cli({"--version", "pick"}).status, 2);
}

// A command line that must be refused, with the words as they follow the program's name.
struct Misuse {
  Args args;
  const char* fault;  // the line before the usage; empty for the usage alone
};

// GoogleTest finds this by its name and the type's namespace, and uses it to print the parameter.
// The brackets keep an empty word, or one with a space in it, visible.
void PrintTo(const Misuse& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << '[' << a << ']';
}

class CliMisuse : public testing::TestWithParam<Misuse> {};

// Wrong usage gives status 2, nothing on standard output, and on standard error the fault line, if
// there is one, followed by exactly one usage line.
TEST_P(CliMisuse, NamesTheFaultThenGivesTheUsage) {
  const Outcome r = Cli(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
  const std::string fault = GetParam().fault;
  // Skips the fault and its line break: "quorin-cli: pick: --help takes no value" has 39
  // characters, so the usage starts at index 40. The min matters when the message is shorter than
  // expected, since substr throws for a start past the end, and the test should then fail with the
  // text shown.
  const std::string usage = fault.empty() ? r.err : r.err.substr(std::min(r.err.size(), fault.size() + 1));
  if (!fault.empty()) {
    EXPECT_EQ(r.err.substr(0, fault.size() + 1), fault + "\n");
  }
  EXPECT_EQ(usage.rfind("usage: quorin-cli ", 0), 0u) << r.err;
  // Together with the check of the start, this proves that nothing but the usage line follows the
  // fault.
  EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 1) << "the usage is one line: " << r.err;
}

// Limits are tried just outside their range: 25 seeds where 24 is the most, 257 threads for 256,
// seed 4294967296 for 4294967295. "--" is not taken as the value of --memory, and after "--" the
// word "--memory" is an operand. "--memory a" and "--memory=b" count as the same option given
// twice.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliMisuse,
    testing::Values(Misuse{{}, ""}, Misuse{{"frobnicate"}, "quorin-cli: unknown command \"frobnicate\""},
                    Misuse{{"frob\x1b[2Jnicate"}, "quorin-cli: unknown command \"frob\\x1b[2Jnicate\""},
                    Misuse{{"help", "frobnicate"}, "quorin-cli: help: no command \"frobnicate\""},
                    Misuse{{"pick", "1,2", "3"}, "quorin-cli: pick: one operand too many: \"3\""},
                    Misuse{{"play", "x"}, "quorin-cli: play: takes no operands, not \"x\""},
                    Misuse{{"play", "--memory"}, "quorin-cli: play: --memory needs a value (FILE)"},
                    Misuse{{"play", "--memory", "--", "f"}, "quorin-cli: play: --memory needs a value (FILE)"},
                    Misuse{{"play", "--memory="}, "quorin-cli: play: --memory needs a file name"},
                    Misuse{{"play", "--memroy", "f"}, "quorin-cli: play: unknown option \"--memroy\""},
                    Misuse{{"play", "--", "--memory", "f"}, "quorin-cli: play: takes no operands, not \"--memory\""},
                    Misuse{{"play", "--memory", "a", "--memory=b"}, "quorin-cli: play: --memory is given twice"},
                    Misuse{{"train", "--games", "5", "--seed", "1", "--seed", "1"},
                           "quorin-cli: train: --seed is given twice"},
                    Misuse{{"train", "--games", "5", "--games", "5"}, "quorin-cli: train: --games is given twice"},
                    // A value past the limit is told the limit.
                    Misuse{{"train", "--games", "1000000000001"},
                           "quorin-cli: train: --games needs a number of games from 1 to 1000000000000, not "
                           "\"1000000000001\""},
                    Misuse{{"train", "--games", "0"},
                           "quorin-cli: train: --games needs a number of games from 1 to 1000000000000, not \"0\""},
                    Misuse{{"analyse", "--seconds", "1e9"},
                           "quorin-cli: analyse: --seconds needs a time above 0 and at most 10000000, not \"1e9\""},
                    Misuse{{"analyse", "--seconds", "-1"},
                           "quorin-cli: analyse: --seconds needs a time above 0 and at most 10000000, not \"-1\""},
                    Misuse{{"tables", "build", "--seeds", "25"},
                           "quorin-cli: tables: --seeds is a number from 2 to 24, not \"25\""},
                    Misuse{{"tables", "build", "--threads", "257"},
                           "quorin-cli: tables: --threads is a number from 1 to 256, not \"257\""},
                    Misuse{{"train", "--games", "1", "--seed", "4294967296"},
                           "quorin-cli: train: --seed needs a number from 0 to 4294967295, not \"4294967296\""},
                    Misuse{{"pick", "--help=yes"}, "quorin-cli: pick: --help takes no value"},
                    Misuse{{"dump"}, "quorin-cli: dump: FILE is missing"},
                    Misuse{{"pack", "a", "b"}, "quorin-cli: pack: one operand too many: \"b\""},
                    Misuse{{"--version", "x"}, "quorin-cli: --version takes nothing after it"}));

// A text, how much of it may be shown, and how it must look in a message. The input is a C string,
// so a case cannot contain a zero byte: the text would end there.
struct Escape {
  const char* input;
  std::size_t max;
  const char* shown;
};

// Prints the expected form and not the input, so that a test listing or a failure does not itself
// send raw control bytes to the terminal.
void PrintTo(const Escape& c, std::ostream* os) { *os << '"' << c.shown << '"'; }

class CliEscaped : public testing::TestWithParam<Escape> {};

// Input shown in a message cannot reach the terminal as a control sequence.
TEST_P(CliEscaped, ControlCharactersAndBytesThatAreNotUtf8) {
  // The result is compared by content, as a std::string against a C string.
  EXPECT_EQ(Escaped(GetParam().input, GetParam().max), GetParam().shown);
}

// The largest std::size_t, a limit that none of these inputs reaches, so nothing is cut.
constexpr std::size_t kAll = std::string_view::npos;

// The limit counts characters of the input, not bytes and not the escaped length: with a limit of
// 2, the two-byte letter and the control byte after it are both shown, then "...". A text of
// exactly the limit gets no dots. Backslashes are doubled, so an escape in the output cannot be
// confused with the same characters typed in the input. "\xc2\x9b" and "2J" are separate literals
// because a hex escape takes all the hex digits that follow it, and would take the 2.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliEscaped,
    testing::Values(Escape{"dataqrn.dat", kAll, "dataqrn.dat"}, Escape{"a\x1b[31mb", kAll, "a\\x1b[31mb"},
                    Escape{"tab\tline\ncr\r", kAll, "tab\\tline\\ncr\\r"}, Escape{"\x7f\x01", kAll, "\\x7f\\x01"},
                    Escape{"back\\slash", kAll, "back\\\\slash"},
                    Escape{"caf\xc3\xa9 \xf0\x9f\x8e\xb2", kAll, "caf\xc3\xa9 \xf0\x9f\x8e\xb2"},  // UTF-8 stays
                    Escape{"\xc2\x9b"
                           "2J",
                           kAll, "\\xc2\\x9b2J"},                     // C1 CSI
                    Escape{"\xff\xc0\xaf", kAll, "\\xff\\xc0\\xaf"},  // not UTF-8, overlong
                    Escape{"\xed\xa0\x80", kAll, "\\xed\\xa0\\x80"},  // a surrogate
                    Escape{"cut \xe2\x82", kAll, "cut \\xe2\\x82"},   // cut short
                    Escape{"abcdef", 3, "abc..."}, Escape{"\xc3\xa9\x01xyz", 2, "\xc3\xa9\\x01..."},
                    Escape{"abc", 3, "abc"}));

// Sends control bytes through a board, a move and an option value, to show that each of these
// message paths escapes what it quotes.
TEST(Cli, MessagesShowTheInputEscaped) {
  const Outcome pick = Cli({"pick", "0,6,6,6,6,6,6,0,6,6,6,6,6,\x1b]0;x\x07"});
  EXPECT_EQ(pick.err, "quorin-cli: pick: CELLS: cell 13: \"\\x1b]0;x\\x07\" is not a whole number from 0 to 72\n");
  const Outcome play = Cli({"play"}, "1 5,\x1b[A\n");
  EXPECT_EQ(play.err, "quorin-cli: play: line 1: move 2 \"\\x1b[A\": not a pit from 1 to 6\n");
  const Outcome train = Cli({"train", "--games", "1\n2"});
  // The usage follows on the next line, so the comparison stops at the first line break. That
  // works because the line break inside the value is shown as \n; printed raw, it would end the
  // text early.
  EXPECT_EQ(train.err.substr(0, train.err.find('\n')),
            "quorin-cli: train: --games needs a number of games from 1 to 1000000000000, not \"1\\n2\"");
}

TEST(CliPick, BoardOnTheCommandLine) {
  EXPECT_EQ(Cli({"pick", "0,6,6,6,6,6,6,0,6,6,6,6,6,6"}).out, "13\n");
  // Spaces around the numbers are accepted. The choice is between the pits that hold seeds on side
  // 2: 8, 10 and 11.
  const Outcome r = Cli({"pick", " 21, 0,4,1,3,0,0,30,10,0,1,2,0,0 "});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "8\n");
  EXPECT_TRUE(r.err.empty());
}

TEST(CliPick, OneBoardALineFromStandardInput) {
  // The third board ends in CR LF and the last has no line end at all; both must still be read as
  // whole boards.
  const Outcome r = Cli({"pick"},
                        "0,6,6,6,6,6,6,0,6,6,6,6,6,6\n"
                        "21,0,4,1,3,0,0,30,10,0,1,2,0,0\n"
                        "11,5,1,1,0,0,1,39,1,2,1,10,0,0\r\n"
                        "58,0,0,0,0,2,0,1,1,2,0,0,8,0");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "13\n8\n10\n12\n");
  // No input means no boards, which is not an error and prints nothing.
  EXPECT_EQ(Cli({"pick"}).out, "");
}

// A board that must be refused, with the message that follows the place where it was given.
struct BadBoard {
  const char* board;
  const char* fault;
};

void PrintTo(const BadBoard& c, std::ostream* os) { *os << '"' << c.board << '"'; }

class CliPickErrors : public testing::TestWithParam<BadBoard> {};

TEST_P(CliPickErrors, NameTheLineAndTheFault) {
  const Outcome r = Cli(
      {"pick"}, std::string("0,6,6,6,6,6,6,0,6,6,6,6,6,6\n") + GetParam().board + "\n0,6,6,6,6,6,6,0,6,6,6,6,6,6\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "13\n");  // answers already given stand; none after the fault
  EXPECT_EQ(r.err, std::string("quorin-cli: pick: line 2: ") + GetParam().fault + "\n");
  // As an operand the board has no line number, and there is no earlier answer, so the output must
  // be empty.
  const Outcome arg = Cli({"pick", GetParam().board});
  EXPECT_EQ(arg.status, 2);
  EXPECT_TRUE(arg.out.empty());
  EXPECT_EQ(arg.err, std::string("quorin-cli: pick: CELLS: ") + GetParam().fault + "\n");
}

// Several boards would pass a later check if an earlier one were missing. The one with -1 and 7
// adds up to 72, and so does the one with an empty cell 12 and 12 seeds in cell 13 if empty
// counted as 0. The last board is valid in count, range and sum (30 + 7 x 6 = 72) and fails just
// because cells 8 to 13 are empty. An empty board is one empty field, hence "1 field". The
// 22-digit number is shown by its first 20 digits and dots.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliPickErrors,
    testing::Values(BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,6",
                             "expected the 14 seed counts of cells 0 to 13, comma-separated, found 13 fields"},
                    BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,6,6,0",
                             "expected the 14 seed counts of cells 0 to 13, comma-separated, found 15 fields"},
                    BadBoard{"", "expected the 14 seed counts of cells 0 to 13, comma-separated, found 1 field"},
                    BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,six,6", "cell 12: \"six\" is not a whole number from 0 to 72"},
                    BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,,12", "cell 12: \"\" is not a whole number from 0 to 72"},
                    BadBoard{"-1,7,6,6,6,6,6,0,6,6,6,6,6,6", "cell 0: \"-1\" is not a whole number from 0 to 72"},
                    BadBoard{"+0,6,6,6,6,6,6,0,6,6,6,6,6,6", "cell 0: \"+0\" is not a whole number from 0 to 72"},
                    BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,6.0,6", "cell 12: \"6.0\" is not a whole number from 0 to 72"},
                    BadBoard{"73,0,0,0,0,0,0,0,0,0,0,0,0,0", "cell 0: \"73\" is not a whole number from 0 to 72"},
                    BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,6,9999999999999999999999",
                             "cell 13: \"99999999999999999999...\" is not a whole number from 0 to 72"},
                    BadBoard{"0,6,6,6,6,6,6,0,6,6,6,6,6,5", "the cells hold 71 seeds, not 72"},
                    BadBoard{"1,6,6,6,6,6,6,0,6,6,6,6,6,6", "the cells hold 73 seeds, not 72"},
                    BadBoard{"30,6,6,6,6,6,6,6,0,0,0,0,0,0",
                             "side 2's pits (cells 8 to 13) hold no seeds: there is no move to pick"}));

// All three lines go to one run, so what the computer learns in one game can affect its moves in
// the next. The whole text is compared, which fixes the moves, their order and the final boards.
TEST(CliPlay, GamesCarryOneMemory) {
  const Outcome r = Cli({"play"}, kThreeGames);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty()) << r.err;
  EXPECT_EQ(r.out, kThreeGamesPlayed);
}

TEST(CliPlay, TheComputerUsesWhatSide1Taught) {
  const Outcome r = Cli({"play"}, kLearning);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kLearningPlayed);
  // Takes the five characters after the first line break, the opening move of the second game. It
  // repeats part of the comparison above so that a failure points at the learning itself.
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1, 5), "2:10 ");  // the heuristic alone opens with 13
}

// A line of play's input that must be refused, and the message that follows the line number.
struct BadGame {
  const char* line;
  const char* fault;
};

void PrintTo(const BadGame& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CliPlayErrors : public testing::TestWithParam<BadGame> {};

// Unlike pick, play keeps back the results of good lines when a later line is wrong: the first
// game here is complete, yet nothing is printed. The good third line must not add a second message
// either.
TEST_P(CliPlayErrors, NameTheLineAndTheMoveAndWriteNothing) {
  // This constructor copies a count of characters from the start of the literal; the 1 added keeps
  // the line break.
  const std::string first_line(kThreeGames, std::string(kThreeGames).find('\n') + 1);
  const Outcome r = Cli({"play"}, first_line + GetParam().line + "\n" + first_line);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(r.err, std::string("quorin-cli: play: line 2: ") + GetParam().fault + "\n");
}

// Moves are counted as they stand on the line, without the computer's replies. In "1 5,1", pit 5
// sows its six seeds into cells 6 to 11, so the computer moves before pit 1 is played, and the
// message still says 2 moves. A line of just "1" is a valid first mover with no moves, so it fails
// for want of moves and not for its form.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliPlayErrors,
    testing::Values(BadGame{"3 1,2", "the first mover must be 1 or 2, not \"3\""},
                    BadGame{"", "the first mover must be 1 or 2, not \"\""},
                    BadGame{"one 1,2", "the first mover must be 1 or 2, not \"one\""},
                    BadGame{"1 7", "move 1 \"7\": not a pit from 1 to 6"},
                    BadGame{"1 0", "move 1 \"0\": not a pit from 1 to 6"},
                    BadGame{"1 5,x", "move 2 \"x\": not a pit from 1 to 6"},
                    BadGame{"1 5,,1", "move 2 \"\": not a pit from 1 to 6"},
                    BadGame{"1 1,1", "move 2 \"1\": pit 1 is empty"},  // pit 1 ended in the store: side 1 again
                    BadGame{"1", "the moves run out before the game ends (side 1 to move after 0 moves)"},
                    BadGame{"1 5,1", "the moves run out before the game ends (side 1 to move after 2 moves)"}));

TEST(CliPlay, MovesLeftAfterTheEndAreAnError) {
  // Without the line break this time, so that two more moves can be added to the end of the same
  // line. The game uses up its 28 moves, and the message must count the 2 left over.
  const std::string first_line(kThreeGames, std::string(kThreeGames).find('\n'));
  const Outcome r = Cli({"play"}, first_line + ",1,2\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.err, "quorin-cli: play: line 1: the game is over after move 28, but 2 more follow\n");
  EXPECT_EQ(Cli({"play"}, "").out, "");
}

// Plays a line of play's input here, for what the game teaches the memory.
void Replay(GameState& s, PositionMemory& brain, const std::string& line) {
  // The line has the form "1 5,1,3": the first mover, a space, then the pits for side 1.
  std::vector<int> pits;
  // Starts at the third character, past the mover and the space. The line may keep its line break,
  // since stoi stops at the first character that is not a digit.
  std::istringstream in(line.substr(2));
  for (std::string pit; std::getline(in, pit, ',');) pits.push_back(std::stoi(pit));
  // Turns the digit into its number: '2' - '0' is 2, the computer moving first.
  StartComputerGame(s, brain, line[0] - '0');
  std::size_t next = 0;
  // The callback is asked for side 1's moves and hands them out in order; at() throws if the game
  // wants more than the line holds. ASSERT_TRUE returns from this function on failure, which is
  // why the function must be void.
  ASSERT_TRUE(PlayGame(s, brain, [&](const GameState&) { return pits.at(next++); }));
}

// One round trip through the file: the second run starts from what the
// first saved, and the file then holds exactly what the two games taught.
TEST(CliPlay, MemoryFileIsReadAndWrittenBack) {
  TempDir dir;
  const std::filesystem::path file = dir / "dataqrn.dat";
  const std::string learning(kLearning);
  // Keeps its line break, so that game2 begins exactly where this ends.
  const std::string game1 = learning.substr(0, learning.find('\n') + 1);
  const std::string game2 = learning.substr(game1.size());
  const Outcome first = Cli({"play", "--memory", file.string()}, game1);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_TRUE(std::filesystem::exists(file));
  CollectingErrorReport report;
  PositionMemory saved;
  // Reads the file directly, not through the companion, to show that the first run left a sound
  // memory with records in it.
  ASSERT_TRUE(LoadBrain(saved, file, report));
  ASSERT_FALSE(saved.empty());

  // The next run starts from that memory: the computer opens with pit 10.
  const Outcome again = Cli({"play", "--memory=" + file.string()}, game2);
  // This run gives the file as --memory=FILE and the first as --memory FILE, so both spellings are
  // covered.
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out.substr(0, 5), "2:10 ");

  // The same two games here, the memory saved and read back between them.
  GameState s;
  PositionMemory brain;
  // Repeats the two runs without the program. Both games use the same GameState, and
  // StartComputerGame sets it up anew for each.
  Replay(s, brain, game1);
  PositionMemory kept;
  // Stands for the save at the end of the first run and the load at the start of the second.
  // Playing straight on from brain could start from records that a save leaves out.
  DecodeBrain(EncodeBrain(brain), kept);
  brain = kept;
  Replay(s, brain, game2);
  const Outcome dump = Cli({"dump", file.string()});
  ASSERT_EQ(dump.status, 0) << dump.err;
  std::string want;
  // Builds the expected dump from the records a save would keep, in their saved order, one to a
  // line.
  for (const std::string& line : SavedRecordStrings(brain)) want += line + "\n";
  EXPECT_EQ(dump.out, want);
  EXPECT_EQ(static_cast<std::size_t>(std::count(dump.out.begin(), dump.out.end(), '\n')),
            SavedRecordStrings(brain).size());
}

TEST(CliPlay, NoGamesLeaveNoFile) {
  TempDir dir;
  const std::filesystem::path file = dir / "dataqrn.dat";
  // The file is named but no game is read, so there is nothing to save; the run still succeeds and
  // must not create an empty memory.
  const Outcome r = Cli({"play", "--memory", file.string()}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CliPlay, DamagedMemoryFileIsReportedAndLeftAlone) {
  TempDir dir;
  const std::filesystem::path file = dir / "dataqrn.dat";
  { std::ofstream(file, std::ios::binary); }  // empty: damage
  const Outcome r = Cli({"play", "--memory", file.string()}, kThreeGames);
  // Status 1, as the command line was right and the file was not. No game may be played: a save
  // afterwards would replace the damaged file, whose size is checked below.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.err.rfind("quorin-cli: play: " + file.string() + ": ", 0), 0u) << r.err;
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST(CliPlay, FailedSaveIsReported) {
  TempDir dir;
  // The parent folder is never created, so loading finds no file and starts with an empty memory,
  // while the save at the end has nowhere to write.
  const std::filesystem::path file = dir / "no-such-folder" / "dataqrn.dat";
  const Outcome r = Cli({"play", "--memory", file.string()}, kThreeGames);
  // The status tells a script that the learning was lost, even though the whole output is there.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kThreeGamesPlayed);  // the games were played all the same
  EXPECT_EQ(r.err.rfind("quorin-cli: play: " + file.string() + ": ", 0), 0u) << r.err;
}

}  // namespace
}  // namespace quorin::cli
