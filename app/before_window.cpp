// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version, a command line that cannot be used and the missing display, before Qt
// starts its window platform.
#include "app/before_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "kazane_version.h"
#include "messages/message_catalogue.h"

namespace kazane {
namespace {

constexpr const char* Usage =
    N_("Usage: kazane [OPTION]...\n"
       "  or:  kazane --pdf OUT CHARTFILE [--classical] [--reading=NAME] [--paper=A4|B5] [--explain]\n");

constexpr const char* HelpDetails =
    N_("The window of カザネ: two Four Pillars of Destiny (四柱推命) charts side by side and their readings.\n"
       "\n"
       "Options:\n"
       "  --screenshot DIR  write a PNG picture of every window for a sample pair of charts into DIR\n"
       "                    (./screenshots when DIR is left out) instead of opening the window\n"
       "  --pdf OUT CHARTFILE\n"
       "                    write the charts of a chart file (a one-line file: the upper row only) as a\n"
       "                    PDF to OUT, without a window or a display; the file's birth details are\n"
       "                    used under the settings chosen in 設定…\n"
       "  --classical       with --pdf: classical notation (stems in kanji, ten gods by name)\n"
       "  --reading=NAME    with --pdf: add one reading: personality, fortune, love, marriage, sex,\n"
       "                    work, wealth, future, health, relations, luck or detail\n"
       "  --paper=A4|B5     with --pdf: the paper, A4 or JIS B5 (default: the paper chosen in 設定…,\n"
       "                    A4 until one is chosen)\n"
       "  --explain         with --pdf: after the charts, where each cell comes from (命式の根拠):\n"
       "                    the terms and their instants, the day counts and the rules\n"
       "  --help            print this help and exit\n"
       "  --version         print the version number and exit\n"
       "\n"
       "Qt's own options, such as -platform NAME (or --platform NAME), are accepted too; any other\n"
       "option or argument is refused with status 2, before any window opens. Without a display the\n"
       "program says so in one line and ends with status 1.\n");

constexpr const char* NoDisplay = N_("kazane: no display: set DISPLAY or run it in a desktop session\n");

// Qt's own options, which QApplication takes out of the command line: those of every Qt
// program, of its widgets and of the X11 platform. Each is written with one dash or two.
struct QtOption {
    std::string_view name;
    bool takesValue;
    bool equalsForm;  // also as -name=VALUE
};
constexpr QtOption QtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"sync", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"testability", false, false},
};

// Why the command line cannot be used (an option neither ours nor Qt's, a word that is no
// option's value, a value missing); empty when it can. --help, --version and --pdf are settled
// before this.
std::string commandLineProblem(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::string_view shown = arg.substr(0, 80);
        if (arg == "--screenshot") {  // its folder may follow
            if (i + 1 < argc && argv[i + 1][0] != '-') ++i;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') return text("unexpected argument {1}", {shown});
        std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueJoined = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const auto* qt = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                                      [name](const QtOption& option) { return option.name == name; });
        if (qt == std::end(QtOptions) || (valueJoined && !qt->equalsForm)) return text("unknown option {1}", {shown});
        if (qt->takesValue && !valueJoined && ++i >= argc)
            return std::string(shown) + ": " + text("a value is missing");
    }
    return {};
}

bool hasArgument(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt's messages from before its window platform has started are held back: printed once it has
// started, dropped with Qt's list of plugins when it cannot start, which then gives our one line.
QtMessageHandler previousHandler = nullptr;
bool watching = false;
QStringList& heldMessages() {
    static QStringList messages;
    return messages;
}

void printMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void stopWatching() {
    if (!watching) return;
    watching = false;
    qInstallMessageHandler(previousHandler);
    for (const QString& message : std::exchange(heldMessages(), {})) std::fprintf(stderr, "%s\n", qPrintable(message));
}

void watchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!QGuiApplication::platformName().isEmpty()) {
        stopWatching();
        printMessage(type, context, message);  // a fatal message still ends the program as Qt's does
        return;
    }
    if (type == QtFatalMsg) {
        std::fputs(text(NoDisplay), stderr);
        std::_Exit(1);
    }
    heldMessages().append(qFormatLogMessage(type, context, message));
}

}  // namespace

std::optional<int> beforeWindow(int argc, char** argv) {
    if (hasArgument(argc, argv, "--help")) {
        std::fputs(text(Usage), stdout);
        std::fputs(text(HelpDetails), stdout);
        return 0;
    }
    if (hasArgument(argc, argv, "--version")) {
        std::printf("kazane %s\n", KazaneVersion);
        return 0;
    }
    // A mistyped option is said, with the usage, before any window opens.
    if (const std::string problem = commandLineProblem(argc, argv); !problem.empty()) {
        std::fprintf(stderr, "kazane: %s\n", problem.c_str());
        std::fputs(text(Usage), stderr);
        return 2;
    }
    const bool platformChosen = environmentSet("QT_QPA_PLATFORM") || hasArgument(argc, argv, "-platform") ||
                                hasArgument(argc, argv, "--platform");
    if (!platformChosen && !environmentSet("DISPLAY") && !environmentSet("WAYLAND_DISPLAY")) {
        std::fputs(text(NoDisplay), stderr);
        return 1;
    }
    // A display that is named but cannot be reached makes Qt end the program while the
    // application object is being made; the routine below runs as that has succeeded.
    watching = true;
    previousHandler = qInstallMessageHandler(watchPlatformStart);
    qAddPreRoutine(stopWatching);
    return std::nullopt;
}

}  // namespace kazane
