// SPDX-License-Identifier: GPL-3.0-or-later
// Profile values through QSettings, one group per section.
#include "platform/profile.h"

#include <sys/stat.h>

#include <algorithm>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace kazane::platform {
namespace {

const QString Organisation = QString::fromUtf16(OrganisationName);
const QString Application = QString::fromUtf16(ApplicationName);

// No file yet, or a regular file: what QSettings may open without waiting.
bool usable(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

// The program's settings file in a configuration folder.
QString programFileIn(const QString& folder) {
    return folder + QLatin1Char('/') + Organisation + QLatin1Char('/') + Application + QStringLiteral(".conf");
}

// Every file QSettings reads for the program: the program's and the organisation's, in the
// user's configuration folder and in the system's. (Constructing a QSettings reads them, so
// their paths are made here, without one.)
bool profileUsable() {
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        if (!usable(programFileIn(folder)) ||
            !usable(folder + QLatin1Char('/') + Organisation + QStringLiteral(".conf")))
            return false;
    return true;
}

}  // namespace

QString ProfilePath() { return programFileIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)); }

QString GetProfileString(const QString& section, const QString& entry, const QString& fallback) {
    if (!profileUsable()) return fallback;
    const QSettings settings(Organisation, Application);
    return settings.value(section + QLatin1Char('/') + entry, fallback).toString();
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value) {
    if (!profileUsable()) return false;
    QSettings settings(Organisation, Application);
    settings.setValue(section + QLatin1Char('/') + entry, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int GetProfileChoice(const QString& section, const QString& entry, const QStringList& words) {
    return std::max(0, static_cast<int>(words.indexOf(GetProfileString(section, entry))));
}

namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QStringList choiceWords(const Convention& convention) {
    QStringList words;
    for (const ConventionChoice& choice : convention.choices) words << latin1(choice.word);
    return words;
}

}  // namespace

ChartSettings loadChartSettings() {
    ChartSettings settings;
    for (const Convention& convention : Conventions)
        convention.choose(settings,
                          GetProfileChoice(OptionsSection, latin1(convention.settingsKey), choiceWords(convention)));
    return settings;
}

bool saveChartSettings(const ChartSettings& settings) {
    for (const Convention& convention : Conventions) {
        const auto choice = static_cast<std::size_t>(convention.choiceOf(settings));
        if (!WriteProfileString(OptionsSection, latin1(convention.settingsKey),
                                latin1(convention.choices[choice].word)))
            return false;
    }
    return true;
}

}  // namespace kazane::platform
