// Profile values through QSettings, one group per section.
#include "platform/profile.h"

#include <QSettings>

namespace kazane::platform {
namespace {

const QString Organisation = QString::fromUtf16(OrganisationName);
const QString Application = QString::fromUtf16(ApplicationName);

}  // namespace

QString GetProfileString(const QString& section, const QString& entry, const QString& fallback) {
    const QSettings settings(Organisation, Application);
    return settings.value(section + QLatin1Char('/') + entry, fallback).toString();
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value) {
    QSettings settings(Organisation, Application);
    settings.setValue(section + QLatin1Char('/') + entry, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace kazane::platform
