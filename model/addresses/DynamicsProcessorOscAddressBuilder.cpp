#include "model/addresses/DynamicsProcessorOscAddressBuilder.h"

#include "model/CommonHelpers.h"

namespace OrvennaCore {

DynamicsProcessorOscAddressBuilder::DynamicsProcessorOscAddressBuilder(quint16 number, quint16 bandIndex,
                                                                       const QString &dynamicsPath,
                                                                       const QString &bandWord,
                                                                       QObject *parent)
    : QObject(parent), m_number(number), m_bandIndex(bandIndex), m_dynamicsPath(dynamicsPath),
      m_bandWord(bandWord)
{}

quint16 DynamicsProcessorOscAddressBuilder::number() const
{
    return m_number;
}

QString DynamicsProcessorOscAddressBuilder::address() const
{
    return Common::joinPath(m_dynamicsPath, m_bandWord);
}

quint16 DynamicsProcessorOscAddressBuilder::bandIndex() const
{
    return m_bandIndex;
}

} // namespace OrvennaCore
