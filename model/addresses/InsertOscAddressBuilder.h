#pragma once

#include "model/addresses/IInsertOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of an insert point.
class InsertOscAddressBuilder : public QObject, public IInsertOscAddressBuilder
{
    Q_OBJECT
public:
    InsertOscAddressBuilder(quint16 number, const QString &parentPath, quint8 insertIndex,
                            QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    quint8 insertIndex() const override;
    IOscAddressBuilder *createInsertLeafBuilder() override;

private:
    QString word() const;

    quint16 m_number;
    QString m_parentPath;
    quint8 m_insertIndex;
};

} // namespace OrvennaCore
