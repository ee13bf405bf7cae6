// quarvel-host: loads the reading plug-in as the host application does and
// prints the readings of a text, or the whole table with --dump. Exits with 2
// on a usage or load error, and with 3 when the plug-in broke the host's
// contract, whatever else happened.
#include "host/LoadedPlugIn.h"
#include "host/ReadingReport.h"
#include "host/StandIn.h"
#include "host/Utf8.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int UsageOrLoadError = 2;
constexpr int ContractBroken = 3;
constexpr const char* SampleText = "我们学习汉字的读音。";
constexpr const char* Usage = "usage: quarvel-host [--plugin PATH] [TEXT...]\n"
                              "       quarvel-host [--plugin PATH] --dump\n"
                              "       quarvel-host --help";

struct Options {
    std::string plugIn;
    bool dump = false;
    std::vector<char32_t> text;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string LibraryBesideProgram()
{
    return (std::filesystem::path(ExecutablePath()).parent_path() / READINGS_PLUGIN_FILE).string();
}

Options Parse(const std::vector<std::string>& args)
{
    Options options;
    std::vector<std::string> texts;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            texts.push_back(arg);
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
            throw UsageError("unknown option " + arg);
        }
    }
    if (options.dump && !texts.empty()) {
        throw UsageError("--dump takes no text");
    }
    if (texts.empty()) {
        texts.emplace_back(SampleText);
    }
    for (const std::string& text : texts) {
        std::optional<std::vector<char32_t>> decoded = DecodeUtf8(text);
        if (!decoded) {
            throw UsageError("the text is not valid UTF-8");
        }
        options.text.insert(options.text.end(), decoded->begin(), decoded->end());
    }
    if (options.plugIn.empty()) {
        options.plugIn = LibraryBesideProgram();
    }
    return options;
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage << '\n';
        return 0;
    }
    try {
        const Options options = Parse(args);
        const LoadedPlugIn plugIn(options.plugIn);
        if (options.dump) {
            PrintTable(plugIn.Readings(), std::cout);
        } else {
            PrintReadings(plugIn.Readings(), options.text, std::cout);
        }
        std::cout.flush();
        return std::cout ? 0 : UsageOrLoadError;
    } catch (const UsageError& error) {
        std::cerr << "quarvel-host: " << error.what() << '\n' << Usage << '\n';
    } catch (const std::exception& error) {
        std::cerr << "quarvel-host: " << error.what() << '\n';
    }
    return UsageOrLoadError;
}

} // namespace

int main(int argc, char** argv)
{
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // Checked once the plug-in is unloaded, so that its clean-up counts too.
    const standin::ContractBreaks breaks = standin::TakeContractBreaks();
    if (breaks != standin::ContractBreaks{}) {
        std::cerr << "quarvel-host: the plug-in broke the host's contract: " << standin::Describe(breaks) << '\n';
        return ContractBroken;
    }
    return status;
}
