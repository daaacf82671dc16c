/*
 * Keeps the console identity in memory and takes a new one field by field: a usable product is
 * stored even when the serial beside it is refused. The birthday is derived from the serial, so an
 * accepted serial sets both.
 */
#include "app/services/EepromUtil.h"

#include "app/services/AppLog.h"

#include <QDebug>

// Ten digits: a 2 or 3, five free digits, a year from 15 to 29 and a month from 01 to 12.
EepromUtil::EepromUtil(QObject *parent)
    : QObject(parent),
      m_validator(std::make_unique<QRegExpValidator>(QRegExp(
          QStringLiteral("[2-3][0-9]{5}(1[5-9]|2\\d)(0[1-9]|1[012])"), Qt::CaseSensitive, QRegExp::RegExp)))
{}

EepromUtil::~EepromUtil() = default;

bool EepromUtil::acceptsSerial(const QString &serialNumber) const
{
    // validate may alter its argument, hence the copy.
    QString candidate = serialNumber;
    int position = 0;
    return m_validator->validate(candidate, position) == QValidator::Acceptable;
}

void EepromUtil::initialise(const QString &productType, const QString &serialNumber)
{
    if (productType == m_product && serialNumber == m_serial)
        return;
    if (productType.isEmpty()) {
        qCWarning(appLog)
            << "EEPROM: User-entered product type is invalid. Aborting initialisation of EEPROM";
        return;
    }
    const QString product = productType.left(8);
    bool changed = product != m_product;
    m_product = product;
    if (acceptsSerial(serialNumber)) {
        const QString serial = serialNumber.left(10);
        // Serial "2123451907" gives year 2000 + 19 and month 7, so 1 July 2019.
        const QDate birthday(2000 + serial.mid(6, 2).toInt(), serial.mid(8, 2).toInt(), 1);
        changed = changed || serial != m_serial || birthday != m_birthday;
        m_serial = serial;
        m_birthday = birthday;
    } else {
        qCWarning(appLog)
            << "EEPROM: User-entered serial number is invalid. Aborting initialisation of EEPROM";
    }
    if (changed)
        emit eepromChanged();
}
