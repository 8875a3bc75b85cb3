/*
 * Forwards to one QSettings: the desktop's native store, or an INI file for tests.
 */
#include "qtsettings.h"

namespace platform {

QtSettings::QtSettings()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"),
        QStringLiteral("Quorvane"))
{ }

QtSettings::QtSettings(const QString &file) : m_settings(file, QSettings::IniFormat) { }

QVariant QtSettings::value(const QString &key) const
{
    return m_settings.value(key);
}

void QtSettings::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    // Each change is written to storage at once, not only when the QSettings object goes.
    m_settings.sync();
}

} // namespace platform
