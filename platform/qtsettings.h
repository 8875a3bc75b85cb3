// The program's settings where the desktop keeps them: an INI file in the
// user's configuration folder on Linux, the user's registry on Windows.
#pragma once

#include "settings.h"

#include <QSettings>

namespace platform {

class QtSettings : public Settings
{
public:
    QtSettings();
    // Settings in this file instead, in INI format: for tests.
    explicit QtSettings(const QString &file);

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;

private:
    QSettings m_settings;
};

} // namespace platform
