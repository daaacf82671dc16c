#pragma once

#include "database/tables/IBankData.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table UiBanks.
class SqlBankData : public QObject, public IBankData
{
    Q_OBJECT
public:
    SqlBankData(std::uint64_t id, quint16 bankNumber) : m_id(id), m_bankNumber(bankNumber) {}

    std::uint64_t id() const { return m_id; }
    quint16 bankNumber() const override { return m_bankNumber; }
    quint16 bankIndex() const override { return m_bankIndex; }
    void setBankIndex(quint16 index) override;
    QString name() const override { return m_name; }
    void setName(const QString &name) override;
    bool masterBank() const override { return m_masterBank; }
    void setMasterBank(bool masterBank) override;

signals:
    void dataChanged();

private:
    const std::uint64_t m_id;
    const quint16 m_bankNumber;
    quint16 m_bankIndex = 0;
    QString m_name;
    bool m_masterBank = false;
};

} // namespace OrvennaDatabase
