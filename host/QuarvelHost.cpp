// quarvel-host: loads the reading plug-in as the host application does and
// prints the readings of a text, or the whole table with --dump. Exits with
// 0 when all went well, 1 when the output could not be written, 2 on a wrong
// command line, text that is not UTF-8 or a load error, and 3 when the
// plug-in broke the host's contract, whatever else happened.
#include "host/LoadedPlugIn.h"
#include "host/ReadingReport.h"
#include "host/StandIn.h"
#include "host/StandardOutput.h"
#include "host/TerminalText.h"
#include "host/Utf8.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int OutputFailed = 1;
constexpr int UsageOrLoadError = 2;
constexpr int ContractBroken = 3;
constexpr const char* SampleText = "我们学习汉字的读音。";
constexpr const char* Usage = "usage: quarvel-host [--plugin PATH] [TEXT...]\n"
                              "       quarvel-host [--plugin PATH] --dump\n"
                              "       quarvel-host --help\n"
                              "Prints the readings of each character of TEXT (by default a sample\n"
                              "sentence), or with --dump the whole table. PATH names the plug-in file,\n"
                              "by default the one beside this program.\n"
                              "Exit status: 0 done, 1 the output could not be written, 2 a wrong command\n"
                              "line, text that is not UTF-8 or a load error, 3 the plug-in broke the\n"
                              "host's contract.";

struct Options {
    std::string plugIn;
    bool dump = false;
    std::vector<char32_t> text;
};

// A wrong command line: answered with the usage. Its message quotes any
// part of the command line that it names.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string LibraryBesideProgram()
{
    return (std::filesystem::path(ExecutablePath()).parent_path() / READINGS_PLUGIN_FILE).string();
}

bool IsHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

// Whether --help or -h stands where an option may, anywhere before "--".
bool AsksForHelp(const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        if (IsHelp(args[i])) {
            return true;
        }
        if (args[i] == "--plugin") {
            ++i; // its path
        }
    }
    return false;
}

// The code points of the argument at position (from 1 on the command line).
std::vector<char32_t> Decode(const std::string& arg, std::size_t position)
{
    try {
        return DecodeUtf8(arg);
    } catch (const InvalidUtf8& error) {
        throw std::runtime_error("argument " + std::to_string(position) + " is not valid UTF-8 at byte " +
                                 std::to_string(error.Offset + 1) + ": " + HexBytes(error.Sequence));
    }
}

Options Parse(const std::vector<std::string>& args)
{
    Options options;
    std::vector<std::size_t> texts; // positions in args
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            texts.push_back(i);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--dump") {
            options.dump = true;
        } else if (arg == "--plugin") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                throw UsageError("--plugin needs a path");
            }
            options.plugIn = args[++i];
        } else {
            throw UsageError("unknown option " + Quoted(arg));
        }
    }
    if (options.dump && !texts.empty()) {
        throw UsageError("--dump takes no text");
    }
    for (const std::size_t i : texts) {
        const std::vector<char32_t> decoded = Decode(args[i], i + 1);
        options.text.insert(options.text.end(), decoded.begin(), decoded.end());
    }
    if (texts.empty()) {
        options.text = DecodeUtf8(SampleText);
    }
    if (options.plugIn.empty()) {
        options.plugIn = LibraryBesideProgram();
    }
    return options;
}

int Run(const std::vector<std::string>& args, std::ostream& out)
{
    if (AsksForHelp(args)) {
        out << Usage << '\n';
        return 0;
    }
    try {
        const Options options = Parse(args);
        const LoadedPlugIn plugIn(options.plugIn);
        if (options.dump) {
            PrintTable(plugIn.Readings(), out);
        } else {
            PrintReadings(plugIn.Readings(), options.text, out);
        }
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "quarvel-host: " << error.what() << '\n' << Usage << '\n';
    } catch (const std::exception& error) {
        // Such a message may quote the command line, a path say.
        std::cerr << "quarvel-host: " << Escaped(error.what()) << '\n';
    }
    return UsageOrLoadError;
}

} // namespace

int main(int argc, char** argv)
{
    StandardOutput output;
    int status = Run(std::vector<std::string>(argv + 1, argv + argc), output.Stream());
    if (const int failure = output.Finish(); failure != 0) {
        std::cerr << "quarvel-host: cannot write the output: " << std::strerror(failure) << '\n';
        status = status == 0 ? OutputFailed : status;
    }
    // Checked once the plug-in is unloaded, so that its clean-up counts too.
    const standin::ContractBreaks breaks = standin::TakeContractBreaks();
    if (breaks != standin::ContractBreaks{}) {
        std::cerr << "quarvel-host: the plug-in broke the host's contract: " << standin::Describe(breaks) << '\n';
        return ContractBroken;
    }
    return status;
}
