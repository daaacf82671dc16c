#pragma once

#include "model/addresses/IOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Leaf builder: the parent path joined with one word.
class OscAddressBuilder : public QObject, public IOscAddressBuilder
{
    Q_OBJECT
public:
    OscAddressBuilder(quint16 number, const QString &parentPath, const QString &word,
                      QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;

private:
    quint16 m_number;
    QString m_parentPath;
    QString m_word;
};

} // namespace OrvennaCore
