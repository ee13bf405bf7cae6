// quarvel-host end to end: the built program on the built plug-in.
#include "Process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string Host(const std::string& arguments)
{
    return std::string(QUARVEL_HOST) + " " + arguments;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(QuarvelHostTest, PrintsALinePerCharacterOfTheSample)
{
    const ProcessResult result = RunCommand(Host(""));
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_EQ(lines.size(), 10u); // 我们学习汉字的读音。
    EXPECT_EQ(lines[0].rfind("我  U+6211  ", 0), 0u) << lines[0];
    EXPECT_NE(lines[9].find("U+3002  no reading: outside U+4E00..U+9FA5"), std::string::npos) << lines[9];
}

TEST(QuarvelHostTest, FindsTheLibraryBesideItOrWhereItIsTold)
{
    const ProcessResult beside = RunCommand(Host("一"));
    const ProcessResult told = RunCommand(Host(std::string("--plugin ") + READINGS_PLUGIN + " 一"));
    EXPECT_EQ(beside.exitCode, 0);
    EXPECT_EQ(told.exitCode, 0);
    EXPECT_EQ(beside.output, told.output);
}

TEST(QuarvelHostTest, DumpsOneLinePerCodePointWithSixFields)
{
    const ProcessResult result = RunCommand(Host("--dump"));
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_EQ(lines.size(), 20902u);
    EXPECT_EQ(lines.front().substr(0, 5), "4E00\t");
    EXPECT_EQ(lines.back().substr(0, 5), "9FA5\t");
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
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"unknown option", "--bogus", "unknown option --bogus"},
        {"missing path", "--plugin", "--plugin needs a path"},
        {"dump with text", "--dump 一", "--dump takes no text"},
        {"invalid UTF-8", "\"$(printf '\\377')\"", "not valid UTF-8"},
        {"truncated UTF-8", "\"$(printf '\\344\\270')\"", "not valid UTF-8"},
        {"no such file", "--plugin /nonexistent/Readings.so 一", "cannot load /nonexistent/Readings.so"},
        {"not a library", "--plugin " + notALibrary + " 一", "cannot load"},
        {"no entry point", std::string("--plugin ") + QUARVELMODEL_LIBRARY + " 一", "has no GetPlugIn"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunCommand(Host(c.arguments) + " 2>&1");
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.what << ": " << result.output;
        EXPECT_EQ(result.output.rfind("quarvel-host: ", 0), 0u) << c.what;
    }
}

TEST(QuarvelHostTest, AnEmptyArgumentHasNoCharacterToPrint)
{
    const ProcessResult result = RunCommand(Host("''"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "");
}
