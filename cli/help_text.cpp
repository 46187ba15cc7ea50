// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart's usage lines and its help.
#include "cli/help_text.h"

#include "chartfile/utf8.h"
#include "engine/conventions.h"
#include "engine/vocabulary.h"
#include "messages/message_catalogue.h"

namespace kazane::cli {
namespace {

// The width limit that conventionHelp wraps description lines to, counted in the same columns that
// columns() counts.
constexpr std::size_t HelpWidth = 96;  // columns, a wide character two

// Counts each UTF-16 unit at U+2E80 or above (kanji, kana, full-width marks) as two columns and
// any other unit as one. For example, "--sex=m" is 7 columns and "男女" is 4. The wrapping below
// compares these counts with HelpWidth and with the indent.
std::size_t columns(std::u16string_view text) {
    std::size_t width = 0;
    for (const char16_t c : text) width += c >= 0x2E80 ? 2 : 1;
    return width;
}

// One option of a convention: --key=word|word, then what it does, wrapped under `indent`
// columns; on a line of its own when the option reaches into the text.
std::string conventionHelp(const Convention& convention, std::size_t indent) {
    // Builds the left-hand part from the table's own words, with the choices joined by "|". For
    // example, a key luck-method with the choices days and minutes gives "
    // --luck-method=days|minutes".
    std::u16string option = u"  --" + decodeUtf8(convention.key) + u"=";
    for (std::size_t i = 0; i < convention.choices.size(); ++i)
        option += (i > 0 ? u"|" : u"") + decodeUtf8(convention.choices[i].word);
    // English: the row's own words. Japanese: the choices by their names, the default marked.
    std::u16string what;
    // The language of the message catalogue decides the description. Japanese is assembled from
    // the convention's title and the choice names, while English takes the convention's help
    // string whole.
    const bool japanese = messageLanguage() == MessageLanguage::Japanese;
    // Conventions of Luck scope only matter to the luck and compare commands, so their description
    // opens with a prefix that says so, in the chosen language.
    if (convention.scope == ConventionScope::Luck)
        what = japanese ? u"luck と compare で: " : u"with luck and compare: ";
    // The Japanese description reads title, full-width colon, then word=name pairs joined by 、,
    // with the first choice in the table marked as the default. The 既定 mark therefore depends on
    // the default choice being listed first.
    if (japanese) {
        what += std::u16string(convention.title) + u"：";
        for (std::size_t i = 0; i < convention.choices.size(); ++i)
            what += (i > 0 ? u"、" : u"") + decodeUtf8(convention.choices[i].word) + u"=" +
                    std::u16string(convention.choices[i].name) + (i == 0 ? u"（既定）" : u"");
    } else {
        // English help strings are stored as UTF-8 and decoded here so that all the wrapping works
        // on UTF-16 units.
        what += decodeUtf8(convention.help);
    }
    // width tracks the columns already on the current output line, so that the padding and the
    // wrap test can be worked out from it.
    std::u16string out = option;
    std::size_t width = columns(option);
    // The description needs at least one space after the option. If the option plus that space
    // would pass the indent, the description starts on the next line. With indent 25, "
    // --luck-method=days|minutes" (28 columns) breaks, while an option of 20 columns gets 5 spaces
    // of padding. This also keeps indent - width from going negative.
    if (width + 1 > indent) {
        out += u"\n";
        width = 0;
    }
    // Pads to the indent column, so that every description line, the first included, starts at the
    // same column.
    out += std::u16string(indent - width, u' ');
    width = indent;
    // Words break at spaces and after 、.
    std::size_t from = 0;
    // lineEmpty is true only before the first word is written, so the first word always follows
    // the padding even when it alone would pass HelpWidth. After that, each word is tested against
    // the limit once and then written, so an over-long word overflows its line rather than
    // looping.
    bool lineEmpty = true;
    // Each pass takes one word: the run up to the next space or 、. A 、 is kept at the end of the
    // word before it, so a wrapped line never begins with 、.
    while (from < what.size()) {
        std::size_t end = from;
        while (end < what.size() && what[end] != u' ' && what[end] != u'、') ++end;
        if (end < what.size() && what[end] == u'、') ++end;
        const std::u16string_view word = std::u16string_view(what).substr(from, end - from);
        // When the next word would pass HelpWidth, the spaces already written at the line's end
        // are dropped before the break. The new line is then indented to the description column.
        if (!lineEmpty && width + columns(word) > HelpWidth) {
            while (!out.empty() && out.back() == u' ') out.pop_back();
            out += u"\n" + std::u16string(indent, u' ');
            width = indent;
        }
        out += word;
        // The column count grows by the word's display width, not its unit count, so Japanese
        // words use up the line twice as fast.
        width += columns(word);
        lineEmpty = false;
        from = end;
        // A single space after a word is written and counted at once. A second space in a row
        // produces an empty word on the next pass, so runs of spaces are kept as they are.
        if (from < what.size() && what[from] == u' ') {
            out += u' ';
            ++width;
            ++from;
        }
    }
    // The assembled block goes back to UTF-8 with a final newline, so the blocks from
    // conventionsHelp can simply be concatenated.
    return encodeUtf8(out) + "\n";
}

// Collects, in table order, the conventions of Luck scope when luck is true and every other
// convention when it is false. Between them, the two calls cover each convention exactly once.
std::string conventionsHelp(bool luck, std::size_t indent) {
    std::string help;
    for (const Convention& convention : Conventions)
        if ((convention.scope == ConventionScope::Luck) == luck) help += conventionHelp(convention, indent);
    return help;
}

}  // namespace

// Ties the years written in Usage and HelpOptions (1600-01-01 to 2199-12-31) to the engine's input
// range. Changing either constant stops the build until this text, and this assertion, agree with
// it again.
static_assert(FirstInputYear == 1600 && LastInputYear == 2199, "the usage text names the input years");

// N_ keeps the English text as the message id. The catalogue translation is looked up only when
// text() is applied at print time, as helpDetails does for the help parts.
const char* const Usage =
    N_("Usage: kazane-chart [--classical] [--csv] [OPTIONS] DATE [HOUR]\n"
       "  or:  kazane-chart [--classical] [OPTIONS] --batch < LINES\n"
       "  or:  kazane-chart [--classical] [--csv] [SETTINGS] --file PATH\n"
       "  or:  kazane-chart terms FIRST [LAST]\n"
       "  or:  kazane-chart luck [--classical] [--csv] --sex=m|f [--luck-method=days|minutes] [--years=FROM-TO]\n"
       "                         [OPTIONS] DATE [HOUR]\n"
       "  or:  kazane-chart full [--classical] [--csv] [--with=YYYY-MM-DD[/HH:MM]] [OPTIONS] DATE [HOUR]\n"
       "  or:  kazane-chart book [--book=PATH] list|find TEXT|import FILE|export FILE [--classical]\n"
       "  or:  kazane-chart book [--book=PATH] check|backup|backups|restore FILE|salvage NEW\n"
       "  or:  kazane-chart calendar [--classical] [--csv] YYYY-MM\n"
       "  or:  kazane-chart find [--classical] [--csv] [--from=YYYY] [--to=YYYY] [SETTINGS]\n"
       "                         YEAR MONTH DAY [HOUR]\n"
       "  or:  kazane-chart why [--classical] [OPTIONS] DATE [HOUR]\n"
       "  or:  kazane-chart compare [--classical] [--csv] [OPTIONS] DATE [HOUR]\n");

// The help after the usage is these parts with the conventions between them.
const char* const HelpOptions =
    N_("Four Pillars of Destiny (四柱推命) charts from the command line: the pillars with their hidden\n"
       "stems (蔵干), the ten-god stars (通変星), the twelve stages (十二運) and the special stars (特殊星).\n"
       "\n"
       "  DATE  YYYY-MM-DD, 1600-01-01 to 2199-12-31\n"
       "  HOUR  an hour index 0-13 (0 = unknown, the default) or the birth's clock time HH:MM; a\n"
       "        clock time inside Japan's summer time 1948-1951 is turned into standard time\n"
       "\n"
       "Options:\n"
       "  --classical  classical notation: stems in kanji and the ten gods by name (通変星, 十二運,\n"
       "               特殊星[神殺]) instead of element marks and alphabet stars\n"
       "  --csv        one chart-file line (22 fields, UTF-8, CR LF) instead of the grid\n"
       "  --batch      read \"DATE [HOUR]\" lines from standard input and write one chart-file line\n"
       "               for each; a bad line is reported and the good ones are still written\n"
       "  --file PATH  the charts of the rows of a chart file, read as the window's open command\n"
       "               reads them\n");

// Printed right after the Luck-scope conventions and before the other conventions. It closes the
// luck options, lists the birth details, and ends on the "Settings" heading, under which
// conventionsHelp(false, 25) places the remaining conventions.
const char* const HelpOptionsAfterLuck =
    N_("  --years=FROM-TO\n"
       "               with luck: the years of the 年運, by default this year to this year + 9\n"
       "  -h, --help   print this help and exit\n"
       "  --version    print the version number and exit\n"
       "\n"
       "  Birth details (OPTIONS; each also with a space for the =; not with --file, whose rows keep\n"
       "  their own):\n"
       "  --sex=m|f              the sex (男 or 女)\n"
       "  --place=NAME           the prefecture of birth, 北海道 ... 沖縄県, with or without 都/府/県\n"
       "  --longitude=DEG        the longitude of birth in degrees, east positive (not with --place)\n"
       "  --utc-offset=+HH:MM    the UTC offset of a birth outside Japan (default +09:00)\n"
       "  --dst=1|2              a clock time in the hour repeated at the end of summer time 1948-1951:\n"
       "                         1 the first (summer-clock) pass, the default, 2 the second\n"
       "\n"
       "  Settings (SETTINGS, also part of OPTIONS):\n");

// Follows the settings list. It explains the ※ line and the extra CSV fields, then describes each
// subcommand's output, with description lines aligned at column 22.
const char* const HelpCommands =
    N_("\n"
       "  The grid ends in a line marked ※ when the chart depends on something not given or chosen;\n"
       "  --csv and --batch lines carry the details in fields 23-28 when there are any.\n"
       "\n"
       "Commands:\n"
       "  terms FIRST [LAST]  the stored instants of the twelve month-opening solar terms (節入り)\n"
       "                      of each year, FIRST to LAST (1600-2599), as day x 1440 + minutes\n"
       "  luck DATE [HOUR]    the course of fortune: the direction (順行/逆行) from the year stem and\n"
       "                      --sex, the start age (立運), the ten luck pillars (大運) and the 年運 of\n"
       "                      the years, each with its ten gods, twelve stage, 空亡 and the natal\n"
       "                      pillars its branch clashes with (冲) and joins (合). With --csv the\n"
       "                      lines (CR LF, no byte order mark) read\n"
       "                        立運,順行|逆行,YEARS,MONTHS,DAYS\n"
       "                        大運,K,FROM_AGE,TO_AGE,FROM_YEAR,TO_YEAR,PILLAR,GOD,HIDDEN_GOD,STAGE,VOID,CLASH,JOIN\n"
       "                        年運,YEAR,PILLAR,GOD,HIDDEN_GOD,STAGE,VOID,CLASH,JOIN,AGE,K\n"
       "                      (K 0 before the start age, empty before birth and after the tenth).\n"
       "                      This year comes from the environment variable KAZANE_TODAY=YYYY-MM-DD\n"
       "                      when it is set\n"
       "  full DATE [HOUR]    the full chart (命式の詳細) under the grid: every stem hidden in each\n"
       "                      branch (蔵干) with its ten god, its days since the month's term in the\n"
       "                      month table and the one the grid shows, the 納音 of each pillar, 胎元,\n"
       "                      命宮 and 身宮 (these two with a known hour), the relations between the\n"
       "                      pillars (干合 支合 三合 半会 方合 冲 刑 自刑 害 破), the five elements\n"
       "                      (五行) with and without the hidden stems and the energy of the twelve\n"
       "                      stages (十二運エネルギー: year + month + day; 強 20 and above, 弱 10 and\n"
       "                      below). --with=YYYY-MM-DD[/HH:MM] adds the relations between each pillar\n"
       "                      and each of a second birth's. With --csv the records (CR LF, no byte\n"
       "                      order mark) read\n"
       "                        蔵干,PILLAR,STEM,GOD,FROM,TO,CHOSEN\n"
       "                        納音,PILLAR,NAME\n"
       "                        胎元,GANZHI  命宮,GANZHI  身宮,GANZHI\n"
       "                        関係,KIND,PILLARS,CHARS   (PILLARS joined by +, as 年柱+日柱)\n"
       "                        五行,木,N,火,N,土,N,金,N,水,N   五行蔵干,木,N,...\n"
       "                        十二運エネルギー,年柱,N,月柱,N,日柱,N,時柱,N,合計,N\n"
       "                        相互,KIND,PILLAR,OTHER_PILLAR,CHARS   (with --with)\n"
       "                      (TO empty for the last stem of a branch, CHOSEN 1 or 0)\n"
       "  why DATE [HOUR]     where each cell of the chart comes from (根拠): a paragraph a cell,\n"
       "                      headed 【年柱】, 【年柱の蔵干】, 【年柱の通変星】 ... 【空亡】, and 【設定】\n"
       "                      when a setting changed a cell: the 節 and its instant (JST,\n"
       "                      YYYY-MM-DD HH:MM) that opened the year and the month, the day count\n"
       "                      since the 節 (its own day 0日) with the hidden-stem table's row, the\n"
       "                      shifts of the clock, the place in the sixty-cycle (甲子 = 1), and the\n"
       "                      rule behind each star; LF line ends, a blank line between paragraphs\n"
       "  book [--book=PATH] COMMAND\n"
       "                      the person book (名簿) the window keeps: by default\n"
       "                      $XDG_DATA_HOME/Hoshiro Applications/Kazane/book.sqlite (with\n"
       "                      ~/.local/share when XDG_DATA_HOME is not set), or the one that\n"
       "                      the option --book=PATH names. Only import (and the window) makes a\n"
       "                      book where there is none; the other commands refuse a book that is\n"
       "                      not there, backups and restore unless its backups/ folder is.\n"
       "                      COMMAND is one of:\n"
       "    list              every person in the order added: id, name, western birth date and\n"
       "                      time (HH:MM, or the two-hour period), group; tab-separated\n"
       "    find TEXT         the persons whose name, furigana or memo hold every word of TEXT\n"
       "                      (hiragana and katakana, full and half width match each other)\n"
       "    import FILE       a person for every line of a chart file (UTF-8, UTF-16LE or\n"
       "                      Shift_JIS); a line that cannot be read, and a person already in the\n"
       "                      book (the same name, date as entered, period, clock time and every\n"
       "                      detail, whatever era the year was entered in and whatever furigana,\n"
       "                      group and memo), is reported with its number and not added, and the\n"
       "                      status is then 1\n"
       "    export FILE [--classical] [SETTINGS]\n"
       "                      every person as a chart-file line (UTF-8 with BOM, CR LF, the details\n"
       "                      in fields 23-28, furigana, group and memo in fields 29-31 with a\n"
       "                      backslash, LF and CR written \\\\, \\n and \\r), in the order added, the\n"
       "                      charts computed under the settings given (the window's export uses\n"
       "                      those of 設定…); import reads it back into the same persons. FILE may\n"
       "                      not be the book itself\n"
       "    check             SQLite's full integrity check and every row whose values lie outside\n"
       "                      a birth's ranges: prints ok (status 0) or one problem a line (status\n"
       "                      1); on a damaged book, the details its one-line message leaves out\n"
       "    backup            a snapshot of the book in backups/ beside it, named\n"
       "                      book-YYYYMMDD-HHMMSSZ.sqlite in UTC (-2 ... on a clash); prints its\n"
       "                      path. The newest 10 are kept; one is also made before every import,\n"
       "                      upgrade and restore, and once a day the book is opened for writing\n"
       "    backups           the backups' paths, newest first, one a line\n"
       "    restore FILE      the book replaced by the backup FILE (checked first), after a backup\n"
       "                      of the book as it was; a damaged book is set aside as\n"
       "                      book.damaged-YYYYMMDD-HHMMSS.sqlite\n"
       "    salvage NEW       the persons that can still be read from a damaged book moved into the\n"
       "                      new book NEW, which must not be there yet, as the window's\n"
       "                      読める分を新しい名簿に移す does; the book itself is only read. Prints\n"
       "                      a line for each person not moved, lost<TAB>ID<TAB>NAME<TAB>BIRTH\n"
       "                      (NAME and BIRTH as far as the book's indexes still hold them, else\n"
       "                      empty; BIRTH as list prints it), then the counts; the status is 1\n"
       "                      when the book cannot be read at all or NEW cannot be made\n"
       "                      A row that cannot be read is left out of list, find and export and\n"
       "                      named by its id on standard error (export then ends with status 1).\n"
       "                      A damaged book, or one of a newer version or of another program, is\n"
       "                      reported on one line and left byte for byte as it was (status 1); a\n"
       "                      book that cannot be written is only read, and leaves no file beside\n"
       "                      it.\n"
       "  calendar YYYY-MM    the 万年暦 of a month (1600-01 to 2199-12): the year and month pillars\n"
       "                      of its spans of days with the 節 that opens the solar month, then the\n"
       "                      weeks from Sunday with each day's pillar and the 節 on its day. The\n"
       "                      pillars follow the term's day whatever the settings (only --classical\n"
       "                      and --csv apply). With --csv one line a day (CR LF) reads\n"
       "                        DATE,WEEKDAY,YEAR,MONTH,DAY,TERM,TIME\n"
       "                      TERM and TIME (HH:MM, Japan standard time) only on the 節's day\n"
       "  find YEAR MONTH DAY [HOUR]\n"
       "                      the dates whose pillars are the given ones, each pillar a 干支 as\n"
       "                      甲子 ... 癸亥 or in the element marks (木子, ㊍丑); the years those\n"
       "                      of --from=YYYY to --to=YYYY (default 1600 to 2199), the rules those\n"
       "                      of the SETTINGS that decide a date's pillars; the others are refused\n"
       "                      (--solar-time needs a birthplace).\n"
       "                      With an hour pillar each period that gives it is a line of its own\n"
       "                      (a 子 hour can be the early or the late 子). One line a match, by\n"
       "                      date: the date in its era and western year with the period, or with\n"
       "                      --csv DATE,HOUR (HOUR the index 1-13, empty without an hour pillar;\n"
       "                      CR LF). No date found is no error: nothing is written, a note goes to\n"
       "                      standard error, status 0\n");

// The compare command is kept as a part of its own and printed last, after HelpCommands, by
// helpDetails.
const char* const HelpCompare =
    N_("  compare DATE [HOUR] the chart under every combination of the conventions that can apply to\n"
       "                      the birth (流派比較): the choices of --solar-time other than none only\n"
       "                      with a birthplace and HH:MM, those of the luck only with --sex (minutes\n"
       "                      only with HH:MM), each other at its default. The combinations that give\n"
       "                      the same chart (pillars, hidden stems, ten gods, stages, stars and with\n"
       "                      --sex the start age) make one column: column 1 holds the settings given,\n"
       "                      the others follow in the order of their first combinations. The columns\n"
       "                      stand side by side under the conventions that change something, with\n"
       "                      the names of the choices each column holds; a line a cell, a cell that\n"
       "                      differs marked * and followed by the conventions that decide it; then a\n"
       "                      sentence for each such convention naming the cells it changes and the\n"
       "                      instant or count behind it, or どの流派でも同じ命式です. With --csv the\n"
       "                      records (CR LF, no byte order mark) read\n"
       "                        流派,G,CONVENTIONS,YP,MP,DP,HP,YH,MH,DH,HH,LUCK,8 TEN GODS,4 STAGES\n"
       "                        差,CELL,VALUES\n"
       "                        説明,TEXT\n"
       "                      a 流派 record a combination, by column G, then in the order of the\n"
       "                      conventions: CONVENTIONS every convention as KEY=WORD joined by ;, the\n"
       "                      pillars and their chosen hidden stems (HP and HH empty without an hour),\n"
       "                      LUCK the start age as Y, Y-M or Y-M-D (empty without --sex), the ten\n"
       "                      gods of the year stem, the year hidden stem ... the hour hidden stem\n"
       "                      (the day stem's empty) and the stages of the year ... the hour; a 差\n"
       "                      record a cell that differs, in the grid's order (CELL 年柱, 月柱の蔵干 ...\n"
       "                      立運; VALUES G=VALUE joined by ;, the stars joined by ・); a 説明\n"
       "                      record a sentence\n");

// Concatenates the help in its printed order, with each fixed part translated through text(). The
// luck conventions use indent 15, matching the description column of "  --classical  ". The other
// conventions use indent 25, matching "  --sex=m|f              ". Changing either indent
// misaligns them with the surrounding text.
std::string helpDetails() {
    return std::string(text(HelpOptions)) + conventionsHelp(true, 15) + text(HelpOptionsAfterLuck) +
           conventionsHelp(false, 25) + text(HelpCommands) + text(HelpCompare);
}

}  // namespace kazane::cli
