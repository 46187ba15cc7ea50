// SPDX-License-Identifier: GPL-3.0-or-later
// The application's profile: the few values the program remembers between runs, kept by
// QSettings under the organisation "Hoshiro Applications" and the application "Kazane".
#pragma once

#include <QString>
#include <QStringList>

#include "engine/conventions.h"

namespace kazane::platform {

// The names the profile is kept under: the company key and the program.
inline constexpr char16_t OrganisationName[] = u"Hoshiro Applications";
inline constexpr char16_t ApplicationName[] = u"Kazane";

// The file the profile is kept in. A profile that is anything but a regular file (a FIFO, a
// device, a folder) is never opened: it reads as empty and cannot be written, so that nothing
// waits on it.
QString ProfilePath();

// A value of a section ("Misc", "recentFile"); `fallback` when it was never written.
QString GetProfileString(const QString& section, const QString& entry, const QString& fallback = {});
// Writes a value; false when the store could not be written.
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);

// The section of the program's options (the settings, the paper, the luck method).
inline const QString OptionsSection = QStringLiteral("Options");

// A choice kept as one of `words`: the index of the word stored, or 0 (the first word, the
// default) when the entry was never written or holds another word.
int GetProfileChoice(const QString& section, const QString& entry, const QStringList& words);

// The conventions kept in the Options section, each under its settings-file key as the word of
// its choice; anything unknown or missing is the default.
ChartSettings loadChartSettings();
// Writes every convention; false when the store could not be written.
bool saveChartSettings(const ChartSettings& settings);

}  // namespace kazane::platform
