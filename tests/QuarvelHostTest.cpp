// quarvel-host end to end: the built program on the built plug-in, with good
// and bad input.
#include "Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

ProcessResult Host(const std::vector<std::string>& arguments, bool withErrors = false)
{
    return RunProgram(QUARVEL_HOST, arguments, withErrors);
}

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
    ASSERT_EQ(lines.size(), 20902u);
    EXPECT_EQ(lines.front(), "4E00\tyī\tYī\tYĪ\tㄧ\t1\tYI1,01;");
    EXPECT_EQ(lines.back(), "9FA5\tyù\tYù\tYÙ\tㄩˋ\t26\tYU4,26;");
    for (const std::string& line : lines) {
        ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
    }
}

TEST(QuarvelHostTest, BadInputEndsWithAMessageAndExitCodeTwo)
{
    const std::string notALibrary = ::testing::TempDir() + "not-a-library.so";
    std::ofstream(notALibrary) << "text";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {"unknown option", {"--bogus"}, "unknown option --bogus"},
        {"missing path", {"--plugin"}, "--plugin needs a path"},
        {"empty path", {"--plugin", ""}, "--plugin needs a path"},
        {"dump with text", {"--dump", "一"}, "--dump takes no text"},
        {"invalid UTF-8", {"\xFF"}, "not valid UTF-8"},
        {"truncated UTF-8", {"一\xE4\xB8"}, "not valid UTF-8"},
        {"overlong UTF-8", {"\xC0\xAF"}, "not valid UTF-8"},
        {"encoded surrogate", {"\xED\xA0\x80"}, "not valid UTF-8"},
        {"past U+10FFFF", {"\xF4\x90\x80\x80"}, "not valid UTF-8"},
        {"broken continuation", {"\xE4\x41\x80"}, "not valid UTF-8"},
        {"broken second continuation", {"\xE4\xB8\x41"}, "not valid UTF-8"},
        {"broken third continuation", {"\xF0\x9F\x98\x41"}, "not valid UTF-8"},
        {"no such file", {"--plugin", "/nonexistent/Readings.so", "一"}, "cannot load /nonexistent/Readings.so"},
        {"not a library", {"--plugin", notALibrary, "一"}, "cannot load"},
        {"no entry point", {"--plugin", QUARVELMODEL_LIBRARY, "一"}, "has no GetPlugIn"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = Host(c.arguments, true);
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.what << ": " << result.output;
        EXPECT_EQ(result.output.rfind("quarvel-host: ", 0), 0u) << c.what << ": " << result.output;
        const auto option = std::find(c.arguments.begin(), c.arguments.end(), "--plugin");
        if (option != c.arguments.end() && option + 1 != c.arguments.end() && !option[1].empty()) {
            EXPECT_EQ(Occurrences(result.output, option[1]), 1u) << c.what << ": the path not named once";
        }
    }
}

TEST(QuarvelHostTest, ABreakOfTheHostsContractIsReportedWhateverElseHappened)
{
    const ProcessResult result = Host({"--plugin", CONTRACT_BREAKING_LIBRARY, "一"}, true);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.output.find("has no GetPlugIn"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("quarvel-host: the plug-in broke the host's contract: "
                                 "1 call of RTLCompatibleDeleteDelegate of null\n"),
              std::string::npos)
        << result.output;
}

TEST(QuarvelHostTest, AnEmptyArgumentHasNoCharacterToPrint)
{
    const ProcessResult result = Host({""});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(Lines(result.output).size(), 1u) << "more than the header: " << result.output;
}

TEST(QuarvelHostTest, HelpShowsTheUsageThatNamesIt)
{
    for (const char* help : {"--help", "-h"}) {
        const ProcessResult result = Host({help});
        EXPECT_EQ(result.exitCode, 0) << help;
        EXPECT_EQ(result.output.rfind("usage: quarvel-host", 0), 0u) << help;
        EXPECT_NE(result.output.find("quarvel-host --help"), std::string::npos) << help;
    }
}

TEST(QuarvelHostTest, AMegabyteOfTextIsPrintedInFull)
{
    // Ten arguments of 100 KB: one argument may hold at most 128 KB.
    std::string chunk;
    while (chunk.size() < 100000) {
        chunk += "汉字A ";
    }
    const std::vector<std::string> arguments(10, chunk);
    const ProcessResult result = Host(arguments);
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    EXPECT_EQ(lines.size(), 1 + 10 * (chunk.size() / 8) * 3);
    EXPECT_EQ(lines[1], "汉  U+6C49  hàn     Hàn     HÀN     ㄏㄢˋ   5        HAN4,05;");
    EXPECT_EQ(lines[3], "A   U+0041  no reading: outside U+4E00..U+9FA5");
}
