#pragma once

#include "model/addresses/IInputOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of an input block and its receiver.
class InputOscAddressBuilder : public QObject, public IInputOscAddressBuilder
{
    Q_OBJECT
public:
    InputOscAddressBuilder(quint16 number, const QString &parentPath, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IOscAddressBuilder *createReceiverBuilder() override;

private:
    quint16 m_number;
    QString m_parentPath;
};

} // namespace OrvennaCore
