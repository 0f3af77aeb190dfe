/*
 * Wraps one QSettings object per key path so the program can read and write named string and
 * integer values under the current user. The constructor maps the backslash path once: on Windows
 * it goes straight below HKEY_CURRENT_USER, and elsewhere it becomes organization, application and
 * group. Every write is followed by sync(), so its result tells whether the store accepted it.
 */
#include "platform/Registry.h"

#include <QSettings>

namespace tlp {

namespace {

QStringList componentsOf(const QString& keyPath)
{
    QString p = keyPath;
    p.replace(u'/', u'\\');
    // Both separators are accepted and empty pieces are dropped, so "Software\A//B\" gives
    // Software, A, B.
    return p.split(u'\\', Qt::SkipEmptyParts);
}

// A value name holding '/' or '\' would open a sub-group in QSettings.
QString valueKey(const QString& name)
{
    QString n = name;
    n.replace(u'/', u'_');
    n.replace(u'\\', u'_');
    return n;
}

} // namespace

RegistryKey::RegistryKey(const QString& keyPath) : m_keyPath(keyPath)
{
    QStringList parts = componentsOf(keyPath);
#ifdef Q_OS_WIN
    m_settings = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + parts.join(u'\\'),
                                             QSettings::NativeFormat);
#else
    // The leading Software component is matched case-insensitively and dropped. A path with
    // nothing left falls back to a fixed organization name and an empty application.
    if (!parts.isEmpty() && parts.first().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    const QString organization = parts.isEmpty() ? QStringLiteral("Talomir") : parts.takeFirst();
    const QString application = parts.isEmpty() ? QString() : parts.takeFirst();
    m_settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    // With Software removed, Software\A\B\C\D gives organization A, application B and the nested
    // group C/D.
    if (!parts.isEmpty())
        m_settings->beginGroup(parts.join(u'/'));
#endif
}

RegistryKey::~RegistryKey() = default;

bool RegistryKey::valueExists(const QString& name) const
{
    return m_settings->contains(valueKey(name));
}

QStringList RegistryKey::valueNames() const
{
    // Lists stored keys as they are, so a name written with a separator appears here in its
    // underscored form.
    return m_settings->childKeys();
}

QString RegistryKey::readString(const QString& name, const QString& defaultValue) const
{
    const QVariant v = m_settings->value(valueKey(name));
    return v.isValid() ? v.toString() : defaultValue;
}

int RegistryKey::readInteger(const QString& name, int defaultValue) const
{
    const QVariant v = m_settings->value(valueKey(name));
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    // The value is trimmed first, so " 42 " reads as 42, while "4.5" or "abc" reads as the
    // default.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

bool RegistryKey::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool RegistryKey::writeString(const QString& name, const QString& value)
{
    m_settings->setValue(valueKey(name), value);
    return sync();
}

bool RegistryKey::writeInteger(const QString& name, int value)
{
    m_settings->setValue(valueKey(name), value);
    return sync();
}

bool RegistryKey::deleteValue(const QString& name)
{
    m_settings->remove(valueKey(name));
    return sync();
}

QString RegistryKey::storageLocation() const
{
    return m_settings->fileName();
}

} // namespace tlp
