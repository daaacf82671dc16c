#pragma once

#include "model/addresses/IPassbandOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of a filter pair: two leaves under the parent path, no address of its own.
class PassbandOscAddressBuilder : public QObject, public IPassbandOscAddressBuilder
{
    Q_OBJECT
public:
    PassbandOscAddressBuilder(quint16 number, const QString &parentPath, const QString &firstFilterWord,
                              const QString &secondFilterWord, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IOscAddressBuilder *createFirstFilterBuilder() override;
    IOscAddressBuilder *createSecondFilterBuilder() override;

private:
    quint16 m_number;
    QString m_parentPath;
    QString m_firstFilterWord;
    QString m_secondFilterWord;
};

} // namespace OrvennaCore
