#pragma once

#include <QDate>
#include <QObject>
#include <QRegExpValidator>
#include <QString>

#include <memory>

// The identity of the console this program stands for. The desktop has no identity memory: the
// record starts from fixed defaults and only user entry changes it.
class EepromUtil : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY eepromChanged)
    Q_PROPERTY(QString product READ product NOTIFY eepromChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY eepromChanged)
    Q_PROPERTY(QDate birthday READ birthday NOTIFY eepromChanged)
    Q_PROPERTY(QRegExpValidator *validator READ validator CONSTANT)
public:
    explicit EepromUtil(QObject *parent = nullptr);
    ~EepromUtil() override;

    QString name() const { return m_name; }
    bool isValid() const { return m_valid; }
    QString product() const { return m_product; }
    QString serial() const { return m_serial; }
    QDate birthday() const { return m_birthday; }
    quint32 consoleId() const { return m_consoleId; }
    QRegExpValidator *validator() const { return m_validator.get(); }

    // Takes a user-entered product and serial; emits eepromChanged once when anything changed.
    void initialise(const QString &productType, const QString &serialNumber);
    // No identity memory to reset or rename on the desktop.
    void reset() {}
    void setName(const QString &) {}

    bool acceptsSerial(const QString &serialNumber) const;

signals:
    void eepromChanged();
    void nameChanged();

private:
    QString m_name = QStringLiteral("Zorlo Desktop Software");
    QString m_product = QStringLiteral("Zorlo");
    QString m_serial = QStringLiteral("0000000000");
    QDate m_birthday = QDate::currentDate();
    quint32 m_consoleId = 0xDE5700;
    bool m_valid = true;
    std::unique_ptr<QRegExpValidator> m_validator;
};
