/*
 * Declares a builder that keeps its own copies of a number and a parent path and works out the
 * address anew on each call.
 */
#pragma once

#include "model/addresses/IOutputOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of an output block.
class OutputOscAddressBuilder : public QObject, public IOutputOscAddressBuilder
{
    Q_OBJECT
public:
    OutputOscAddressBuilder(quint16 number, const QString &parentPath, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;

private:
    quint16 m_number;
    QString m_parentPath;
};

} // namespace OrvennaCore
