// What the program remembers between runs: a few named values.
#pragma once

#include <QString>
#include <QVariant>

namespace platform {

class Settings
{
public:
    virtual ~Settings() = default;
    // The value stored under the key, or an invalid QVariant.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
};

} // namespace platform
