// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version and the missing display, before Qt starts its window platform.
#include "app/before_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/message_catalogue.h"
#include "kazane_version.h"

namespace kazane {
namespace {

constexpr const char* Help =
    N_("Usage: kazane [OPTION]...\n"
       "  or:  kazane --pdf OUT CHARTFILE [--classical] [--reading=NAME] [--paper=A4|B5] [--explain]\n"
       "The window of カザネ: two Four Pillars of Destiny (四柱推命) charts side by side and their readings.\n"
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
       "Qt's own options, such as -platform NAME (or --platform NAME), are accepted too. Without a\n"
       "display the program says so in one line and ends with status 1.\n");

constexpr const char* NoDisplay = N_("kazane: no display: set DISPLAY or run it in a desktop session\n");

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
        std::fputs(text(Help), stdout);
        return 0;
    }
    if (hasArgument(argc, argv, "--version")) {
        std::printf("kazane %s\n", KazaneVersion);
        return 0;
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
