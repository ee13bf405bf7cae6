// quarvel-host end to end: the built program on the built plug-in, with good
// and bad input.
#include "Process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Runs the built host program under test; arguments reach it without a shell, so escape sequences
// and invalid UTF-8 in them arrive as the bytes given here.
ProcessResult Host(const std::vector<std::string>& arguments, const ProcessOptions& options = {})
{
    return RunProgram(QUARVEL_HOST, arguments, options);
}

// A name of this process's own under the test's temporary directory.
std::string TempPath(const std::string& name)
{
    // The process id keeps names apart when several test processes share the temporary directory;
    // only a name is made here, and the file or directory is created by the caller.
    return ::testing::TempDir() + "quarvel-host-test-" + std::to_string(getpid()) + "-" + name;
}

// Standard error is collected together with standard output, so a test can check a message and
// whether the usage follows it in one string.
const ProcessOptions WithErrors = [] {
    ProcessOptions options;
    options.withErrors = true;
    return options;
}();

// The header as printed for the inputs of the tests that use it; for the default sample the first
// test expects one more space after zhuyin, so this constant fits only those inputs.
constexpr const char* Header = "ch  code    pinyin  Pinyin  PINYIN  zhuyin  strokes  key\n";

} // namespace

TEST(QuarvelHostTest, PrintsAHeaderThenAnAlignedLinePerCharacterOfTheSample)
{
    const ProcessResult result = Host({});
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_EQ(lines.size(), 11u); // the header, then 我们学习汉字的读音。
    EXPECT_EQ(lines[0], "ch  code    pinyin  Pinyin  PINYIN  zhuyin   strokes  key");
    EXPECT_EQ(lines[1], "我  U+6211  wǒ      Wǒ      WǑ      ㄨㄛˇ    7        WO3,07;");
    EXPECT_EQ(lines[8], "读  U+8BFB  dú      Dú      DÚ      ㄉㄨˊ    10       DU2,10;");
    EXPECT_EQ(lines[10], "。  U+3002  no reading: outside U+4E00..U+9FA5");
}

TEST(QuarvelHostTest, FindsTheLibraryBesideItOrWhereItIsTold)
{
    // Without --plugin the host finds the plug-in by itself; both runs must print the same bytes.
    const ProcessResult beside = Host({"一"});
    const ProcessResult told = Host({"--plugin", READINGS_PLUGIN, "一"});
    EXPECT_EQ(beside.exitCode, 0);
    EXPECT_EQ(told.exitCode, 0);
    EXPECT_EQ(beside.output, "ch  code    pinyin  Pinyin  PINYIN  zhuyin  strokes  key\n"
                             "一  U+4E00  yī      Yī      YĪ      ㄧ      1        YI1,01;\n");
    EXPECT_EQ(beside.output, told.output);
}

TEST(QuarvelHostTest, DumpsOneLinePerCodePointWithSixFields)
{
    const ProcessResult result = Host({"--dump"});
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    // 20902 is 0x9FA5 - 0x4E00 + 1, so every code point from U+4E00 to U+9FA5 has one line, in
    // order from first to last.
    ASSERT_EQ(lines.size(), 20902u);
    EXPECT_EQ(lines.front(), "4E00\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;");
    EXPECT_EQ(lines.back(), "9FA5\tyù\tYù\tYÙ\tㄩˋ\t26\tYU4,26;");
    for (const std::string& line : lines) {
        // Six tabs mean the hex code and six fields after it; ASSERT stops at the first bad line
        // instead of reporting thousands.
        ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
    }
}

TEST(QuarvelHostTest, ABadCommandLineOrPlugInEndsWithAMessageAndExitCodeTwo)
{
    const std::string notALibrary = TempPath("not-a-library.so");
    // A file that exists but is not a library, so the load fails for a reason other than a missing
    // file.
    std::ofstream(notALibrary) << "text";
    const std::string fifo = TempPath("fifo");
    // A FIFO with no writer would block a plain open for reading; the expected message shows the
    // host turns it down as not a regular file instead.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string message;
        bool usage; // whether the usage follows the message
    };
    // clang-format off
    const Case cases[] = {
        {"unknown option", {"--bogus"}, "unknown option \"--bogus\"\n", true},
        {"unknown option with an escape sequence, invalid UTF-8 and an override",
         {"--b\x1B[2Jo\xFF\"\\\xE2\x80\xAEgus"}, "unknown option \"--b\\x1B[2Jo\\xFF\\x22\\x5C\\xE2\\x80\\xAEgus\"\n", true},
        {"missing path", {"--plugin"}, "--plugin needs a path\n", true},
        {"empty path", {"--plugin", ""}, "--plugin needs a path\n", true},
        {"dump with text", {"--dump", "一"}, "--dump takes no text\n", true},
        {"no such file", {"--plugin", "/nonexistent/Readings.so", "一"}, "cannot load /nonexistent/Readings.so: ", false},
        {"not a library", {"--plugin", notALibrary, "一"}, "cannot load " + notALibrary + ": ", false},
        {"a directory", {"--plugin", ::testing::TempDir(), "一"}, "cannot load " + ::testing::TempDir() + ": not a regular file\n", false},
        {"a FIFO", {"--plugin", fifo, "一"}, "cannot load " + fifo + ": not a regular file\n", false},
        {"no entry point", {"--plugin", QUARVELMODEL_LIBRARY, "一"}, "has no GetPlugIn\n", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ProcessResult result = Host(c.arguments, WithErrors);
        EXPECT_EQ(result.exitCode, 2) << c.what;
        // Loader text after "cannot load PATH: " differs between systems, so only the host's own
        // part is searched for, anywhere in the output.
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.what << ": " << result.output;
        // rfind at position 0 is a starts-with test: nothing may come before the program's name,
        // not even the usage.
        EXPECT_EQ(result.output.rfind("quarvel-host: ", 0), 0u) << c.what << ": " << result.output;
        // The usage follows command-line mistakes exactly once and never follows a plug-in
        // failure.
        EXPECT_EQ(Occurrences(result.output, "usage: quarvel-host"), c.usage ? 1u : 0u) << c.what;
        if (!c.usage) {
            // Without the usage the whole message, loader text included, must sit on one line.
            EXPECT_EQ(Lines(result.output).size(), 1u) << c.what << ": " << result.output;
        }
        // Where --plugin has a non-empty path, that path must appear exactly once, so loader text
        // that repeats it fails the case; an empty path has nothing to count.
        const auto option = std::find(c.arguments.begin(), c.arguments.end(), "--plugin");
        if (option != c.arguments.end() && option + 1 != c.arguments.end() && !option[1].empty()) {
            EXPECT_EQ(Occurrences(result.output, option[1]), 1u) << c.what << ": the path not named once";
        }
    }
    // Removed only after the loop, since the cases name both files.
    std::filesystem::remove(notALibrary);
    std::filesystem::remove(fifo);

    // A path is named as it can be shown on a terminal.
    const ProcessResult escaped = Host({"--plugin", "/nonexistent/\x1B[2J\xFF.so"}, WithErrors);
    // The message shows the path's escape and invalid bytes as \x sequences, as the unknown-option
    // case does for an option.
    EXPECT_EQ(escaped.exitCode, 2);
    EXPECT_EQ(escaped.output.rfind("quarvel-host: cannot load /nonexistent/\\x1B[2J\\xFF.so: ", 0), 0u)
        << escaped.output;
}

TEST(QuarvelHostTest, TextThatIsNotUtf8IsNamedByArgumentByteAndBadBytes)
{
    // Arguments count from 1 over all of them, options and "--" included, and bytes from 1 within
    // one argument: in the last case "丁 \xFF" is argument 5, 丁 takes three bytes and the space
    // one, so the bad byte is byte 5; in "一\x80丁" 一 takes three, so it is byte 4. The bytes listed
    // run up to the one that broke the sequence, so "\xE4\x41\x80" names E4 41.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* where; // argument, byte and bytes, as the message names them
    };
    // clang-format off
    const Case cases[] = {
        {"invalid lead byte", {"\xFF"}, "argument 1 is not valid UTF-8 at byte 1: FF"},
        {"lone continuation", {"一\x80丁"}, "argument 1 is not valid UTF-8 at byte 4: 80"},
        {"truncated", {"一\xE4\xB8"}, "argument 1 is not valid UTF-8 at byte 4: E4 B8"},
        {"overlong 2-byte form", {"\xC0\xAF"}, "argument 1 is not valid UTF-8 at byte 1: C0 AF"},
        {"overlong 3-byte form", {"\xE0\x9F\xBF"}, "argument 1 is not valid UTF-8 at byte 1: E0 9F BF"},
        {"overlong 4-byte form", {"\xF0\x8F\xBF\xBF"}, "argument 1 is not valid UTF-8 at byte 1: F0 8F BF BF"},
        {"encoded surrogate", {"\xED\xA0\x80"}, "argument 1 is not valid UTF-8 at byte 1: ED A0 80"},
        {"past U+10FFFF", {"\xF4\x90\x80\x80"}, "argument 1 is not valid UTF-8 at byte 1: F4 90 80 80"},
        {"broken continuation", {"\xE4\x41\x80"}, "argument 1 is not valid UTF-8 at byte 1: E4 41"},
        {"broken second continuation", {"一\xE4\xB8\x41"}, "argument 1 is not valid UTF-8 at byte 4: E4 B8 41"},
        {"broken third continuation", {"\xF0\x9F\x98\x41"}, "argument 1 is not valid UTF-8 at byte 1: F0 9F 98 41"},
        {"after options and good text", {"--plugin", READINGS_PLUGIN, "一", "--", "丁 \xFF"}, "argument 5 is not valid UTF-8 at byte 5: FF"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ProcessResult result = Host(c.arguments, WithErrors);
        EXPECT_EQ(result.exitCode, 2) << c.what;
        // Full equality: the message is the whole output, one line with no usage.
        EXPECT_EQ(result.output, std::string("quarvel-host: ") + c.where + "\n") << c.what;
    }
}

TEST(QuarvelHostTest, ABareNameIsAFileInTheWorkingDirectoryAndNoOther)
{
    const std::filesystem::path directory = TempPath("bare-name");
    std::filesystem::create_directory(directory);
    // Only the file name, with no slash, so the host has to resolve it against its working
    // directory.
    const std::filesystem::path plugIn = std::filesystem::path(READINGS_PLUGIN).filename();
    std::filesystem::copy_file(READINGS_PLUGIN, directory / plugIn);

    ProcessOptions there = WithErrors;
    // The copy exists only in this directory, which the child runs in; the run without options
    // loads the plug-in the usual way, so equal output shows the bare name found the copy.
    there.workingDirectory = directory;
    const ProcessResult here = Host({"--plugin", plugIn, "一"}, there);
    EXPECT_EQ(here.exitCode, 0) << here.output;
    EXPECT_EQ(here.output, Host({"一"}).output);

    // The loader would find this one on its own search path, as a library the
    // host program links.
    const std::string elsewhere = std::filesystem::path(QUARVELMODEL_LIBRARY).filename();
    // This library is not in the directory, so loading it by bare name must fail with exit code 2
    // even though the system loader could find it.
    const ProcessResult searched = Host({"--plugin", elsewhere, "一"}, there);
    EXPECT_EQ(searched.exitCode, 2);
    EXPECT_EQ(searched.output.rfind("quarvel-host: cannot load " + elsewhere + ": ", 0), 0u) << searched.output;
    std::filesystem::remove_all(directory);
}

TEST(QuarvelHostTest, AFailedWriteIsNamedWithItsCause)
{
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* outputFile; // null: standard output closed
        int cause;
    };
    const Case cases[] = {
        {"the table to a full device", {"--dump"}, "/dev/full", ENOSPC},
        {"the usage to a full device", {"--help"}, "/dev/full", ENOSPC},
        {"readings to a closed output", {"一"}, nullptr, EBADF},
    };
    for (const Case& c : cases) {
        ProcessOptions options;
        if (c.outputFile != nullptr) {
            options.outputFile = c.outputFile;
        } else {
            // A null file in the table chooses closed standard output; both choices collect
            // standard error, so the message is the whole output.
            options.outputClosed = true;
        }
        const ProcessResult result = Host(c.arguments, options);
        EXPECT_EQ(result.exitCode, 1) << c.what;
        // The cause is the system's own text for the errno, so the expected line is built with
        // strerror rather than written out.
        EXPECT_EQ(result.output, std::string("quarvel-host: cannot write the output: ") + std::strerror(c.cause) + "\n")
            << c.what;
    }
}

TEST(QuarvelHostTest, TheCharacterColumnShowsNoControlOrFormatCharacter)
{
    // Each character, and its ch and code columns: an escape sequence (its ESC
    // and the rest), DEL, a C1 control, the line separator, a right-to-left
    // mark, override and isolate, and the Arabic letter mark.
    const std::string instead = "\uFFFD";
    // clang-format off
    const std::pair<const char*, std::string> characters[] = {
        {"\x1B", instead + "   U+001B"},
        {"[", "[   U+005B"},
        {"2", "2   U+0032"},
        {"J", "J   U+004A"},
        {"\x7F", instead + "   U+007F"},
        {"\xC2\x85", instead + "   U+0085"},
        {"\xE2\x80\xA8", instead + "   U+2028"},
        {"\xE2\x80\x8F", instead + "   U+200F"},
        {"\xE2\x80\xAE", instead + "   U+202E"},
        {"\xE2\x81\xA7", instead + "   U+2067"},
        {"\xD8\x9C", instead + "   U+061C"},
    };
    // clang-format on
    std::string text;
    std::string expected = Header;
    // All the characters go in one argument, and each gives its own row, in order.
    for (const auto& [character, columns] : characters) {
        text += character;
        expected += columns + "  no reading: outside U+4E00..U+9FA5\n";
    }
    const ProcessResult result = Host({text});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, expected);
}

TEST(QuarvelHostTest, ABreakOfTheHostsContractIsReportedWhateverElseHappened)
{
    // This library has no GetPlugIn, and the host also counts one call that breaks its contract;
    // the break must be reported with exit code 3 even though the load failure alone would give 2.
    const ProcessResult result = Host({"--plugin", CONTRACT_BREAKING_LIBRARY, "一"}, WithErrors);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.output.find("has no GetPlugIn"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("quarvel-host: the plug-in broke the host's contract: "
                                 "1 call of RTLCompatibleDeleteDelegate of null\n"),
              std::string::npos)
        << result.output;
}

TEST(QuarvelHostTest, AnEmptyArgumentHasNoCharacterToPrint)
{
    // An empty argument yields no character, so only the header is printed, and it is not an
    // error.
    const ProcessResult result = Host({""});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(Lines(result.output).size(), 1u) << "more than the header: " << result.output;
}

TEST(QuarvelHostTest, HelpAnywhereAmongTheOptionsShowsTheUsageWithTheExitCodes)
{
    // -h or --help wins wherever it stands, even after an unknown option or invalid UTF-8, which
    // alone end with code 2, or --dump, which alone prints the table; the output must start with
    // the usage, so no error message comes first.
    const std::vector<std::string> asks[] = {
        {"--help"}, {"-h"}, {"--help", "一"}, {"一", "-h"}, {"--bogus", "--help"}, {"\xFF", "-h"}, {"--dump", "--help"},
    };
    for (const std::vector<std::string>& arguments : asks) {
        const ProcessResult result = Host(arguments, WithErrors);
        // arguments.front() names the case in a failure message.
        EXPECT_EQ(result.exitCode, 0) << arguments.front();
        EXPECT_EQ(result.output.rfind("usage: quarvel-host", 0), 0u) << arguments.front() << ": " << result.output;
        EXPECT_NE(result.output.find("quarvel-host --help"), std::string::npos);
        EXPECT_NE(result.output.find("Exit status: 0 done, 1 the output could not be written, 2 "), std::string::npos);
    }
    // After "--" it is text, as any argument there is.
    const ProcessResult text = Host({"--", "-h"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.output, std::string(Header) + "-   U+002D  no reading: outside U+4E00..U+9FA5\n"
                                                 "h   U+0068  no reading: outside U+4E00..U+9FA5\n");
}

TEST(QuarvelHostTest, AMegabyteOfTextIsPrintedInFull)
{
    // Ten arguments of 100 KB: one argument may hold at most 128 KB.
    std::string chunk;
    // Each "汉字A " is 3 + 3 + 1 + 1 = 8 bytes, so the loop stops at exactly 100000 bytes, 12500
    // repetitions.
    while (chunk.size() < 100000) {
        chunk += "汉字A ";
    }
    const std::vector<std::string> arguments(10, chunk);
    const ProcessResult result = Host(arguments);
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    // Each repetition gives three rows, 汉, 字 and A, and the space none: 1 + 10 * 12500 * 3 =
    // 375001 lines.
    EXPECT_EQ(lines.size(), 1 + 10 * (chunk.size() / 8) * 3);
    EXPECT_EQ(lines[1], "汉  U+6C49  hàn     Hàn     HÀN     ㄏㄢˋ   5        HAN4,05;");
    EXPECT_EQ(lines[3], "A   U+0041  no reading: outside U+4E00..U+9FA5");
}
