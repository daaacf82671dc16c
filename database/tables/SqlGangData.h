/*
 * Holds a gang's id, colour and type as constants set in the constructor, so there is no setter
 * and no write-back to think of. QObject must stay the first base class, as moc requires.
 */
#pragma once

#include "model/records/IGangData.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table Gang; it never changes after its INSERT.
class SqlGangData : public QObject, public OrvennaCore::IGangData
{
    Q_OBJECT
public:
    SqlGangData(std::uint64_t id, const QString &color, int gangType)
        : m_id(id), m_color(color), m_gangType(gangType)
    {}

    quint64 id() const override { return m_id; }
    QString color() const override { return m_color; }
    int gangType() const override { return m_gangType; }

signals:
    void dataChanged();

private:
    const std::uint64_t m_id;
    const QString m_color;
    const int m_gangType;
};

} // namespace OrvennaDatabase
