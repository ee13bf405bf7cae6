#include "host/ReadingReport.h"

#include "host/TerminalText.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr CodePoint FirstCodePoint = 0x4E00;
constexpr CodePoint LastCodePoint = 0x9FA5;
constexpr std::size_t FieldCount = 6;
using Row = std::array<std::string, FieldCount>;

// The header line's names of the columns: the character, its code point, then
// the six readings.
constexpr const char* CharacterHeading = "ch";
constexpr const char* CodePointHeading = "code";
const Row FieldHeadings = {"pinyin", "Pinyin", "PINYIN", "zhuyin", "strokes", "key"};
constexpr std::size_t CharacterWidth = 2;
constexpr std::size_t CodePointWidth = 6; // U+XXXX
constexpr char32_t ShownInstead = 0xFFFD; // in the ch column, for a character that would act on the terminal

// The six readings in row order: PinyinLower, PinyinCapitalized, PinyinUpper,
// Zhuyin, StrokeCount, PinyinStrokeKey.
Row ReadRow(const ITessarynData& readings, CodePoint c)
{
    return {readings.GetPinyin(c).ToUtf8(),      readings.GetPinyinCapitalized(c).ToUtf8(),
            readings.GetPinyinUpper(c).ToUtf8(), readings.GetZhuyin(c).ToUtf8(),
            readings.GetStrokeCount(c).ToUtf8(), readings.GetPinyinStrokeKey(c).ToUtf8()};
}

std::string CodePointName(CodePoint c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// The character as the ch column shows it: a control or format character
// would act on the terminal instead of showing, so a placeholder stands there.
std::string Shown(char32_t c)
{
    std::string out;
    utf8::append(IsControlOrFormat(c) ? ShownInstead : c, std::back_inserter(out));
    return out;
}

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Terminal columns that the UTF-8 text takes.
std::size_t Columns(const std::string& text)
{
    std::size_t columns = 0;
    for (auto it = text.begin(); it != text.end();) {
        columns += IsWide(utf8::next(it, text.end())) ? 2 : 1;
    }
    return columns;
}

// The text followed by spaces up to width columns.
std::string Padded(const std::string& text, std::size_t width)
{
    return text + std::string(width - std::min(width, Columns(text)), ' ');
}

// The first two columns of a line: a character (or its heading) and its code point.
std::string Lead(const std::string& character, const std::string& codePoint)
{
    return Padded(character, CharacterWidth) + "  " + Padded(codePoint, CodePointWidth);
}

// The lead, then the six fields, each but the last padded to its column's
// width, so that no line ends in spaces.
void PrintLine(const std::string& lead, const Row& fields, const std::array<std::size_t, FieldCount>& widths,
               std::ostream& out)
{
    out << lead;
    for (std::size_t k = 0; k < FieldCount; ++k) {
        out << "  " << (k + 1 < FieldCount ? Padded(fields[k], widths[k]) : fields[k]);
    }
    out << '\n';
}

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000;
}

} // namespace

void PrintReadings(const ITessarynData& readings, const std::vector<char32_t>& text, std::ostream& out)
{
    // Two passes, so that a long text needs no memory beyond one line: the
    // first finds the width of each column, the second prints.
    std::array<std::size_t, FieldCount> widths{};
    for (std::size_t k = 0; k < FieldCount; ++k) {
        widths[k] = Columns(FieldHeadings[k]);
    }
    for (const char32_t c : text) {
        if (!IsSpace(c) && c >= FirstCodePoint && c <= LastCodePoint) {
            const Row row = ReadRow(readings, c);
            for (std::size_t k = 0; k < FieldCount; ++k) {
                widths[k] = std::max(widths[k], Columns(row[k]));
            }
        }
    }
    PrintLine(Lead(CharacterHeading, CodePointHeading), FieldHeadings, widths, out);
    for (const char32_t c : text) {
        if (IsSpace(c)) {
            continue;
        }
        const std::string lead = Lead(Shown(c), CodePointName(c));
        if (c < FirstCodePoint || c > LastCodePoint) {
            out << lead << "  no reading: outside U+4E00..U+9FA5\n";
        } else {
            PrintLine(lead, ReadRow(readings, c), widths, out);
        }
    }
}

void PrintTable(const ITessarynData& readings, std::ostream& out)
{
    char code[8];
    for (CodePoint c = FirstCodePoint; c <= LastCodePoint; ++c) {
        std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
        out << code;
        for (const std::string& field : ReadRow(readings, c)) {
            out << '\t' << field;
        }
        out << '\n';
    }
}
