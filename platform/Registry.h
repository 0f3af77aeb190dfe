#pragma once
// Keys below the current user's part of the registry ("Software\Talomir\...").
// On Windows this is the registry itself; elsewhere QSettings' native store:
// the first component after "Software" names the organisation, the next the
// application, the rest is the group path (Software\A\B\C -> A/B.conf, [C]).

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace tlp {

class RegistryKey
{
  public:
    // `keyPath` with backslashes, relative to the current user's root.
    explicit RegistryKey(const QString& keyPath);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    QString keyPath() const { return m_keyPath; }
    bool valueExists(const QString& name) const;
    QStringList valueNames() const;

    QString readString(const QString& name, const QString& defaultValue = {}) const;
    // A missing value or one that is not an integer reads as the default.
    int readInteger(const QString& name, int defaultValue) const;

    // Both return false when the store cannot be written.
    bool writeString(const QString& name, const QString& value);
    bool writeInteger(const QString& name, int value);
    bool deleteValue(const QString& name);

    // Where the store of this key lives (a file outside Windows).
    QString storageLocation() const;

  private:
    bool sync();
    QString m_keyPath;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tlp
