// The reading table through the public accessors: every loaded row checked
// against the rules that tie its six strings together, the rows known to
// depart from those rules, and rows quoted as examples with their list indices.
#include "Support.h"

#include "readings/Rubydata.h"
#include "readings/table/TableUnits.h"

#include <map>
#include <string>

namespace {

// The rules a row can break.
enum Rule : unsigned {
    CapitalizedFromLower = 1, // PinyinCapitalized is PinyinLower with its first letter upper case
    UpperFromLower = 2,       // PinyinUpper is PinyinLower wholly upper case
    KeyFromPinyin = 4,        // the key is the unmarked syllable, tone digit, two-digit stroke count
    StrokeCountForm = 8,      // decimal, no leading zero
    ZhuyinForm = 16,          // optional "·", Bopomofo letters, optional final tone mark
    Placeholder = 32,         // not a rule: the row is the placeholder of a code point without reading
};

struct Departure {
    CodePoint codePoint;
    unsigned rules; // the rules it is allowed to break, or Placeholder
    const char* why;
};

// The rows that the reading tables state as departing from the rules.
// clang-format off
const Departure Departures[] = {
    {0x4E6C, Placeholder, "no reading"}, // 乬
    {0x4E6E, Placeholder, "no reading"}, // 乮
    {0x4E72, Placeholder, "no reading"}, // 乲
    {0x5159, ZhuyinForm, "two syllables: ㄕˊㄎㄜˋ"}, // 兙
    {0x515D, ZhuyinForm, "two syllables: ㄈㄣㄎㄜˋ"}, // 兝
    {0x5161, ZhuyinForm, "two syllables: ㄅㄞˇㄎㄜˋ"}, // 兡
    {0x5301, Placeholder, "no reading"}, // 匁
    {0x5391, Placeholder, "no reading"}, // 厑
    {0x53BC, Placeholder, "no reading"}, // 厼
    {0x53FE, Placeholder, "no reading"}, // 叾
    {0x540B, ZhuyinForm, "two syllables: ㄧㄥㄘㄨㄣˋ"}, // 吋
    {0x544E, ZhuyinForm, "two syllables: ㄧㄥㄔˇ"}, // 呎
    {0x5462, KeyFromPinyin, "keeps the reading NI2 of the neutral-tone ne"}, // 呢
    {0x54DF, ZhuyinForm, "begins with the ideograph U+4E28, not the letter U+3127"}, // 哟
    {0x551C, Placeholder, "no reading"}, // 唜
    {0x551F, Placeholder, "no reading"}, // 唟
    {0x5579, Placeholder, "no reading"}, // 啹
    {0x55E7, ZhuyinForm, "two syllables: ㄐㄧㄚㄌㄨㄣˊ"}, // 嗧
    {0x565A, ZhuyinForm, "two syllables: ㄧㄥㄒㄩㄣˊ"}, // 噚
    {0x5C83, Placeholder, "no reading"}, // 岃
    {0x5DEA, Placeholder, "no reading"}, // 巪
    {0x6730, Placeholder, "no reading"}, // 朰
    {0x685B, Placeholder, "no reading"}, // 桛
    {0x70EA, Placeholder, "no reading"}, // 烪
    {0x74E7, Placeholder, "no reading"}, // 瓧
    {0x74F0, Placeholder, "no reading"}, // 瓰
    {0x74F1, Placeholder, "no reading"}, // 瓱
    {0x74F2, ZhuyinForm, "two syllables: ㄊㄨㄣˊㄨㄚˇ"}, // 瓲
    {0x74F8, Placeholder, "no reading"}, // 瓸
    {0x74FC, Placeholder, "no reading"}, // 瓼
    {0x7505, Placeholder, "no reading"}, // 甅
    {0x7553, Placeholder, "no reading"}, // 畓
    {0x7ACD, ZhuyinForm, "two syllables: ㄕˊㄕㄥ"}, // 竍
    {0x7ACF, ZhuyinForm, "two syllables: ㄑㄧㄢㄕㄥ"}, // 竏
    {0x7AD3, ZhuyinForm, "two syllables: ㄏㄠˊㄕㄥ"}, // 竓
    {0x7AD5, ZhuyinForm, "two syllables: ㄈㄣㄕㄥ"}, // 竕
    {0x7AE1, ZhuyinForm, "two syllables: ㄅㄞˇㄕㄥ"}, // 竡
    {0x7C81, ZhuyinForm, "two syllables: ㄑㄧㄢㄇㄧˇ"}, // 粁
    {0x7C8D, ZhuyinForm, "two syllables: ㄏㄠˊㄇㄧˇ"}, // 粍
    {0x7CA8, ZhuyinForm, "two syllables: ㄅㄞˇㄇㄧˇ"}, // 粨
    {0x8126, Placeholder, "no reading"}, // 脦
};
// clang-format on

struct Example {
    CodePoint codePoint;
    ReadingField field;
    const char* text;
};

// Rows quoted in the reading tables, a handful per thousand code points.
// clang-format off
const Example Examples[] = {
    {0x4E00, PinyinLower, "yī"}, // 一
    {0x4E00, PinyinStrokeKey, "YI1,01;"}, // 一
    {0x4E48, Zhuyin, "·ㄇㄜ"}, // 么
    {0x4E6C, Zhuyin, ".ㄋㄨㄥ"}, // 乬
    {0x4E6C, PinyinStrokeKey, "NONE5,05;"}, // 乬
    {0x4F90, PinyinLower, "xù"}, // 侐
    {0x4FA3, PinyinUpper, "LǙ"}, // 侣
    {0x510F, Zhuyin, "·ㄘㄢ"}, // 儏
    {0x5161, Zhuyin, "ㄅㄞˇㄎㄜˋ"}, // 兡
    {0x51E7, PinyinStrokeKey, "ZHENG1,05;"}, // 凧
    {0x51E8, PinyinLower, "fēng"}, // 凨
    {0x5301, Zhuyin, ".ㄋㄨㄥ"}, // 匁
    {0x5307, Zhuyin, "·ㄧ"}, // 匇
    {0x540B, Zhuyin, "ㄧㄥㄘㄨㄣˋ"}, // 吋
    {0x5462, PinyinStrokeKey, "NI2,08;"}, // 呢
    {0x54DF, Zhuyin, "丨ㄛ"}, // 哟
    {0x54E9, PinyinStrokeKey, "LI5,10;"}, // 哩
    {0x55CF, PinyinStrokeKey, "CHA1,12;"}, // 嗏
    {0x55D0, PinyinLower, "hài"}, // 嗐
    {0x55E7, Zhuyin, "ㄐㄧㄚㄌㄨㄣˊ"}, // 嗧
    {0x55ED, PinyinUpper, "ZI"}, // 嗭
    {0x55ED, Zhuyin, "ㄓˊ"}, // 嗭
    {0x55EF, PinyinCapitalized, "Ň"}, // 嗯
    {0x5698, PinyinLower, "yōu"}, // 嚘
    {0x56B0, Zhuyin, "·ㄇㄜ"}, // 嚰
    {0x56D7, StrokeCount, "3"}, // 囗
    {0x56D7, PinyinStrokeKey, "WEI2,03;"}, // 囗
    {0x56EE, PinyinUpper, "É"}, // 囮
    {0x56FB, PinyinStrokeKey, "GUO2,08;"}, // 囻
    {0x5719, PinyinUpper, "LÜÈ"}, // 圙
    {0x578F, PinyinUpper, "LǛ"}, // 垏
    {0x578F, PinyinStrokeKey, "LV4,09;"}, // 垏
    {0x58ED, Zhuyin, "·ㄙㄢ"}, // 壭
    {0x59B7, PinyinStrokeKey, "ZHI2,08;"}, // 妷
    {0x59B8, PinyinLower, "ē"}, // 妸
    {0x5A69, PinyinStrokeKey, "NVE4,11;"}, // 婩
    {0x5BFD, PinyinLower, "lüè"}, // 寽
    {0x5C83, Zhuyin, ".ㄋㄨㄥ"}, // 岃
    {0x5C83, PinyinStrokeKey, "NONE5,06;"}, // 岃
    {0x5CBC, Zhuyin, "·ㄆㄧㄥ"}, // 岼
    {0x5D3B, PinyinStrokeKey, "ZHI4,12;"}, // 崻
    {0x5D9F, PinyinStrokeKey, "ZUN1,15;"}, // 嶟
    {0x5DA0, PinyinLower, "jiào"}, // 嶠
    {0x5DEA, Zhuyin, ".ㄋㄨㄥ"}, // 巪
    {0x5DEA, PinyinStrokeKey, "NONE5,05;"}, // 巪
    {0x5F2C, PinyinLower, "yi"}, // 弬
    {0x5F2C, Zhuyin, "·ㄧ"}, // 弬
    {0x5F2C, PinyinStrokeKey, "YI5,10;"}, // 弬
    {0x6067, PinyinUpper, "NǛ"}, // 恧
    {0x6187, PinyinStrokeKey, "QI4,15;"}, // 憇
    {0x6188, PinyinLower, "qū"}, // 憈
    {0x6198, Zhuyin, "ㄒㄧ"}, // 憘
    {0x61EB, PinyinStrokeKey, "ZHI4,18;"}, // 懫
    {0x62B4, PinyinLower, "yè"}, // 抴
    {0x62D7, PinyinCapitalized, "Ǎo"}, // 拗
    {0x62D7, Zhuyin, "ㄋㄧㄡˋ"}, // 拗
    {0x635B, PinyinUpper, "LǙ"}, // 捛
    {0x635B, PinyinStrokeKey, "LV3,09;"}, // 捛
    {0x6364, Zhuyin, "·ㄨㄟ"}, // 捤
    {0x63A0, PinyinUpper, "LÜÈ"}, // 掠
    {0x63A0, PinyinStrokeKey, "LVE4,11;"}, // 掠
    {0x650B, PinyinStrokeKey, "LA4,19;"}, // 攋
    {0x652F, StrokeCount, "4"}, // 支
    {0x656F, PinyinStrokeKey, "MIN3,13;"}, // 敯
    {0x6570, PinyinLower, "shù"}, // 数
    {0x65C5, PinyinStrokeKey, "LV3,10;"}, // 旅
    {0x6602, PinyinCapitalized, "Áng"}, // 昂
    {0x6730, Zhuyin, ".ㄋㄨㄥ"}, // 朰
    {0x6730, PinyinStrokeKey, "NONE5,05;"}, // 朰
    {0x6764, Zhuyin, "·ㄨㄢ"}, // 杤
    {0x685B, PinyinStrokeKey, "NONE5,10;"}, // 桛
    {0x6957, PinyinStrokeKey, "JIAN4,12;"}, // 楗
    {0x6958, PinyinLower, "mù"}, // 楘
    {0x6988, PinyinUpper, "LǗ"}, // 榈
    {0x698A, Zhuyin, "·ㄕㄣ"}, // 榊
    {0x6AEE, PinyinUpper, "È"}, // 櫮
    {0x6B20, PinyinStrokeKey, "QIAN4,04;"}, // 欠
    {0x6C62, PinyinLower, "tu"}, // 汢
    {0x6C62, PinyinStrokeKey, "TU5,06;"}, // 汢
    {0x6D3F, PinyinStrokeKey, "WU1,09;"}, // 洿
    {0x6D40, PinyinLower, "qū"}, // 浀
    {0x6D40, PinyinStrokeKey, "QU1,09;"}, // 浀
    {0x6E82, Zhuyin, "·ㄌㄚ"}, // 溂
    {0x6E82, PinyinStrokeKey, "LA4,12;"}, // 溂
    {0x6EE4, PinyinUpper, "LǛ"}, // 滤
    {0x6EE4, PinyinStrokeKey, "LV4,13;"}, // 滤
    {0x70EA, Zhuyin, ".ㄋㄨㄥ"}, // 烪
    {0x7127, PinyinStrokeKey, "ZONG3,12;"}, // 焧
    {0x7128, Zhuyin, "ㄈㄥˋ"}, // 焨
    {0x7208, PinyinUpper, "LǛ"}, // 爈
    {0x722A, PinyinStrokeKey, "ZHAO3,04;"}, // 爪
    {0x7233, PinyinStrokeKey, "HAN5,14;"}, // 爳
    {0x74F0, Zhuyin, ".ㄋㄨㄥ"}, // 瓰
    {0x74F2, Zhuyin, "ㄊㄨㄣˊㄨㄚˇ"}, // 瓲
    {0x74F2, PinyinStrokeKey, "WA5,08;"}, // 瓲
    {0x750F, PinyinStrokeKey, "BENG4,16;"}, // 甏
    {0x7510, Zhuyin, "ㄌㄧㄣˋ"}, // 甐
    {0x7553, Zhuyin, ".ㄋㄨㄥ"}, // 畓
    {0x7553, PinyinStrokeKey, "NONE5,09;"}, // 畓
    {0x7565, PinyinUpper, "LÜÈ"}, // 略
    {0x7565, PinyinStrokeKey, "LVE4,11;"}, // 略
    {0x7569, Zhuyin, "·ㄧ"}, // 畩
    {0x7569, PinyinStrokeKey, "YI1,11;"}, // 畩
    {0x75D8, PinyinLower, "dòu"}, // 痘
    {0x7627, PinyinUpper, "NÜÈ"}, // 瘧
    {0x7627, PinyinStrokeKey, "NVE4,14;"}, // 瘧
    {0x7635, Zhuyin, "·ㄓㄞ"}, // 瘵
    {0x763B, PinyinStrokeKey, "LOU4,16;"}, // 瘻
    {0x7680, Zhuyin, "ㄅㄧ"}, // 皀
    {0x7684, Zhuyin, "·ㄉㄜ"}, // 的
    {0x7684, PinyinStrokeKey, "DE5,08;"}, // 的
    {0x78F7, PinyinStrokeKey, "LIN2,17;"}, // 磷
    {0x78F8, PinyinLower, "dìng"}, // 磸
    {0x7A6D, PinyinUpper, "LǙ"}, // 穭
    {0x7ACD, Zhuyin, "ㄕˊㄕㄥ"}, // 竍
    {0x7B7D, Zhuyin, "ㄨˊ"}, // 筽
    {0x7B7D, PinyinStrokeKey, "O5,13;"}, // 筽
    {0x7C42, PinyinLower, "shi"}, // 籂
    {0x7C81, Zhuyin, "ㄑㄧㄢㄇㄧˇ"}, // 粁
    {0x7CDF, PinyinStrokeKey, "ZAO1,17;"}, // 糟
    {0x7CE0, PinyinLower, "kāng"}, // 糠
    {0x7CEC, Zhuyin, "·ㄕㄨ"}, // 糬
    {0x7CF8, PinyinStrokeKey, "MI4,06;"}, // 糸
    {0x7D7D, PinyinUpper, "LǙ"}, // 絽
    {0x7DA0, PinyinStrokeKey, "LV4,14;"}, // 綠
    {0x7E68, Zhuyin, "·ㄉㄚ"}, // 繨
    {0x7E68, PinyinStrokeKey, "DA5,18;"}, // 繨
    {0x80C7, PinyinStrokeKey, "FEI4,09;"}, // 胇
    {0x80C8, PinyinLower, "bá"}, // 胈
    {0x810C, Zhuyin, "·ㄋㄧㄣ"}, // 脌
    {0x810C, PinyinStrokeKey, "NIN2,10;"}, // 脌
    {0x8126, Zhuyin, ".ㄋㄨㄥ"}, // 脦
    {0x8126, PinyinStrokeKey, "NONE5,11;"}, // 脦
    {0x812B, PinyinStrokeKey, "TUO1,11;"}, // 脫
    {0x8182, PinyinUpper, "LǙ"}, // 膂
    {0x8182, PinyinStrokeKey, "LV3,14;"}, // 膂
    {0x81F4, PinyinLower, "zhì"}, // 致
    {0x823F, Zhuyin, "·ㄎㄨㄚ"}, // 舿
    {0x8279, PinyinCapitalized, "Ǎo"}, // 艹
    {0x8279, PinyinStrokeKey, "AO3,03;"}, // 艹
    {0x844E, PinyinUpper, "LǛ"}, // 葎
    {0x844E, PinyinStrokeKey, "LV4,12;"}, // 葎
    {0x8470, PinyinStrokeKey, "JUN4,12;"}, // 葰
    {0x84AF, PinyinStrokeKey, "KUAI3,13;"}, // 蒯
    {0x84B0, PinyinLower, "pán"}, // 蒰
    {0x8514, PinyinLower, "bo"}, // 蔔
    {0x8514, Zhuyin, "·ㄅㄛ"}, // 蔔
    {0x8514, PinyinStrokeKey, "BO5,14;"}, // 蔔
    {0x85F5, Zhuyin, "·ㄅㄠ"}, // 藵
    {0x8650, PinyinUpper, "NÜÈ"}, // 虐
    {0x8650, PinyinStrokeKey, "NVE4,09;"}, // 虐
    {0x8897, PinyinStrokeKey, "ZHEN3,10;"}, // 袗
    {0x8898, PinyinLower, "yí"}, // 袘
    {0x891B, PinyinUpper, "LǙ"}, // 褛
    {0x891B, PinyinStrokeKey, "LV3,14;"}, // 褛
    {0x8AB0, Zhuyin, "ㄕㄟˊ"}, // 誰
    {0x8BA0, StrokeCount, "2"}, // 讠
    {0x8BA0, PinyinStrokeKey, "YAN2,02;"}, // 讠
    {0x8C63, Zhuyin, "·ㄐㄧㄢ"}, // 豣
    {0x8C7F, PinyinStrokeKey, "GOU3,12;"}, // 豿
    {0x8C80, PinyinLower, "nà"}, // 貀
    {0x8C9D, PinyinStrokeKey, "BEI4,07;"}, // 貝
    {0x8CA3, Zhuyin, "ㄉㄞˋ"}, // 貣
    {0x8CE3, PinyinStrokeKey, "MAI4,15;"}, // 賣
    {0x8EB7, PinyinCapitalized, "Ǎi"}, // 躷
    {0x8FBB, Zhuyin, "·ㄕ"}, // 辻
    {0x8FBB, PinyinStrokeKey, "SHI5,05;"}, // 辻
    {0x9067, PinyinStrokeKey, "ZHANG1,14;"}, // 遧
    {0x9068, PinyinCapitalized, "Áo"}, // 遨
    {0x9084, Zhuyin, "ㄏㄞˊ"}, // 還
    {0x90D8, PinyinStrokeKey, "LV3,08;"}, // 郘
    {0x915C, Zhuyin, "·ㄈㄨ"}, // 酜
    {0x91F9, PinyinLower, "nǚ"}, // 釹
    {0x92DD, PinyinUpper, "LÜÈ"}, // 鋝
    {0x92DD, PinyinStrokeKey, "LVE4,15;"}, // 鋝
    {0x9450, PinyinLower, "xū"}, // 鑐
    {0x9466, Zhuyin, "·ㄒㄧㄢ"}, // 鑦
    {0x9495, PinyinStrokeKey, "NV3,08;"}, // 钕
    {0x94B3, PinyinStrokeKey, "QIAN2,10;"}, // 钳
    {0x94B4, PinyinUpper, "GǓ"}, // 钴
    {0x94DD, PinyinStrokeKey, "LV3,11;"}, // 铝
    {0x950A, PinyinStrokeKey, "LVE4,12;"}, // 锊
    {0x957F, PinyinStrokeKey, "CHANG2,04;"}, // 长
    {0x95E7, PinyinStrokeKey, "TA1,21;"}, // 闧
    {0x96A9, PinyinCapitalized, "Ào"}, // 隩
    {0x9750, StrokeCount, "39"}, // 靐
    {0x97A1, PinyinLower, "la"}, // 鞡
    {0x97A1, Zhuyin, "·ㄌㄚ"}, // 鞡
    {0x97A1, PinyinStrokeKey, "LA5,17;"}, // 鞡
    {0x9835, Zhuyin, "ㄩㄣ"}, // 頵
    {0x9838, PinyinLower, "jǐng"}, // 頸
    {0x9900, PinyinLower, "hài"}, // 餀
    {0x9963, PinyinStrokeKey, "SHI2,03;"}, // 饣
    {0x9A6B, StrokeCount, "30"}, // 驫
    {0x9A74, PinyinStrokeKey, "LV2,07;"}, // 驴
    {0x9B98, Zhuyin, "·ㄔㄡ"}, // 鮘
    {0x9B98, PinyinStrokeKey, "CHOU5,16;"}, // 鮘
    {0x9C10, PinyinUpper, "È"}, // 鰐
    {0x9C20, PinyinLower, "sāo"}, // 鰠
    {0x9C6A, PinyinStrokeKey, "SHU3,23;"}, // 鱪
    {0x9EB6, PinyinLower, "chi"}, // 麶
    {0x9EB6, PinyinStrokeKey, "CHI5,21;"}, // 麶
    {0x9F5F, PinyinStrokeKey, "JU3,20;"}, // 齟
    {0x9F98, StrokeCount, "51"}, // 龘
    {0x9FA4, PinyinLower, "xié"}, // 龤
    {0x9FA5, PinyinStrokeKey, "YU4,26;"}, // 龥
};
// clang-format on

struct Letter {
    wchar_t upper;
    wchar_t base; // upper-case letter of the key
    char tone;    // '0' when the letter carries no tone mark
};

// Every lower-case letter that Pinyin uses besides a to z.
const std::map<wchar_t, Letter> MarkedLetters = {
    {L'ā', {L'Ā', L'A', '1'}}, {L'á', {L'Á', L'A', '2'}}, {L'ǎ', {L'Ǎ', L'A', '3'}}, {L'à', {L'À', L'A', '4'}},
    {L'ē', {L'Ē', L'E', '1'}}, {L'é', {L'É', L'E', '2'}}, {L'ě', {L'Ě', L'E', '3'}}, {L'è', {L'È', L'E', '4'}},
    {L'ī', {L'Ī', L'I', '1'}}, {L'í', {L'Í', L'I', '2'}}, {L'ǐ', {L'Ǐ', L'I', '3'}}, {L'ì', {L'Ì', L'I', '4'}},
    {L'ō', {L'Ō', L'O', '1'}}, {L'ó', {L'Ó', L'O', '2'}}, {L'ǒ', {L'Ǒ', L'O', '3'}}, {L'ò', {L'Ò', L'O', '4'}},
    {L'ū', {L'Ū', L'U', '1'}}, {L'ú', {L'Ú', L'U', '2'}}, {L'ǔ', {L'Ǔ', L'U', '3'}}, {L'ù', {L'Ù', L'U', '4'}},
    {L'ü', {L'Ü', L'V', '0'}}, {L'ǘ', {L'Ǘ', L'V', '2'}}, {L'ǚ', {L'Ǚ', L'V', '3'}}, {L'ǜ', {L'Ǜ', L'V', '4'}},
    {L'ň', {L'Ň', L'N', '3'}},
};

Letter LetterOf(wchar_t c)
{
    if (c >= L'a' && c <= L'z') {
        const auto upper = static_cast<wchar_t>(c - L'a' + L'A');
        return {upper, upper, '0'};
    }
    const auto found = MarkedLetters.find(c);
    return found != MarkedLetters.end() ? found->second : Letter{0, 0, '0'};
}

std::wstring Text(const WideString& text)
{
    return {text.Data(), text.Length()};
}

std::string Narrow(const std::wstring& text)
{
    return ToUtf8(text.data(), text.size());
}

bool IsStrokeCount(const std::wstring& text)
{
    return !text.empty() && text.size() <= 2 && text[0] >= L'1' && text[0] <= L'9' &&
           (text.size() == 1 || (text[1] >= L'0' && text[1] <= L'9'));
}

bool IsZhuyin(const std::wstring& text)
{
    std::size_t begin = !text.empty() && text[0] == L'·' ? 1 : 0;
    std::size_t end = text.size();
    if (end > begin && (text[end - 1] == L'ˊ' || text[end - 1] == L'ˇ' || text[end - 1] == L'ˋ')) {
        --end;
    }
    if (begin == end) {
        return false;
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < 0x3105 || text[i] > 0x312F) {
            return false;
        }
    }
    return true;
}

// The rules that the row breaks.
unsigned BrokenRules(const std::wstring (&row)[FieldsPerRow])
{
    const std::wstring& lower = row[PinyinLower];
    std::wstring upper;
    std::wstring syllable;
    char tone = '5';
    bool letters = !lower.empty();
    for (const wchar_t c : lower) {
        const Letter letter = LetterOf(c);
        letters = letters && letter.upper != 0;
        upper += letter.upper;
        syllable += letter.base;
        if (letter.tone != '0') {
            tone = letter.tone;
        }
    }
    unsigned broken = 0;
    if (!letters || row[PinyinCapitalized] != upper.substr(0, 1) + lower.substr(1)) {
        broken |= CapitalizedFromLower;
    }
    if (!letters || row[PinyinUpper] != upper) {
        broken |= UpperFromLower;
    }
    if (!IsStrokeCount(row[StrokeCount])) {
        broken |= StrokeCountForm | KeyFromPinyin;
    } else {
        const std::wstring twoDigits = (row[StrokeCount].size() == 1 ? L"0" : L"") + row[StrokeCount];
        if (row[PinyinStrokeKey] != syllable + static_cast<wchar_t>(tone) + L"," + twoDigits + L";") {
            broken |= KeyFromPinyin;
        }
    }
    if (!IsZhuyin(row[Zhuyin])) {
        broken |= ZhuyinForm;
    }
    return broken;
}

bool IsPlaceholder(const std::wstring (&row)[FieldsPerRow])
{
    if (!IsStrokeCount(row[StrokeCount])) {
        return false;
    }
    const std::wstring twoDigits = (row[StrokeCount].size() == 1 ? L"0" : L"") + row[StrokeCount];
    return row[PinyinLower] == L"none" && row[PinyinCapitalized] == L"None" && row[PinyinUpper] == L"NONE" &&
           row[Zhuyin] == L".ㄋㄨㄥ" && row[PinyinStrokeKey] == L"NONE5," + twoDigits + L";";
}

class TableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { data = static_cast<Rubydata*>(CreateRubydata(nullptr)); }
    static void TearDownTestSuite() { DestroyRubydata(data); }

    static Rubydata* data;
};

Rubydata* TableTest::data = nullptr;

} // namespace

TEST_F(TableTest, TheWholeTableFillsTheReservationExactly)
{
    EXPECT_EQ(TableUnits().size(), 21u);
    EXPECT_EQ(data->Readings->Count, 125412u);
    EXPECT_EQ(data->Readings->Capacity, 125412u);
}

TEST_F(TableTest, EveryRowFollowsTheRulesOrIsAStatedDeparture)
{
    std::map<CodePoint, const Departure*> departures;
    for (const Departure& departure : Departures) {
        departures[departure.codePoint] = &departure;
    }
    std::size_t placeholders = 0;
    for (CodePoint c = FirstCodePoint; c <= LastCodePoint; ++c) {
        const std::wstring row[FieldsPerRow] = {Text(data->GetPinyin(c)),      Text(data->GetPinyinCapitalized(c)),
                                                Text(data->GetPinyinUpper(c)), Text(data->GetZhuyin(c)),
                                                Text(data->GetStrokeCount(c)), Text(data->GetPinyinStrokeKey(c))};
        const auto departure = departures.find(c);
        const unsigned allowed = departure == departures.end() ? 0 : departure->second->rules;
        if (IsPlaceholder(row)) {
            ++placeholders;
        }
        if (allowed == Placeholder) {
            EXPECT_TRUE(IsPlaceholder(row)) << std::hex << "U+" << c << " is not a whole placeholder row";
            continue;
        }
        const unsigned broken = BrokenRules(row);
        EXPECT_EQ(broken & ~allowed, 0u) << std::hex << "U+" << c << ": " << Narrow(row[PinyinLower]) << " "
                                         << Narrow(row[PinyinCapitalized]) << " " << Narrow(row[PinyinUpper]) << " "
                                         << Narrow(row[Zhuyin]) << " " << Narrow(row[StrokeCount]) << " "
                                         << Narrow(row[PinyinStrokeKey]) << " breaks rules " << broken;
    }
    EXPECT_EQ(placeholders, 23u) << "rows the plug-in answers as placeholders";
}

TEST_F(TableTest, QuotedRowsStandAtTheirIndices)
{
    for (const Example& example : Examples) {
        const std::uint32_t index = (example.codePoint - FirstCodePoint) * FieldsPerRow + example.field;
        EXPECT_EQ(Utf8(data->Readings->Elements[index]), example.text) << "index " << index;
        const ITessarynData& readings = *data;
        EXPECT_EQ(Utf8((readings.*RowAccessors[example.field])(example.codePoint)), example.text)
            << std::hex << "U+" << example.codePoint << " field " << example.field;
    }
}
