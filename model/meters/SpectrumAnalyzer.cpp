/*
 * Shares ownership of the band meters and the input socket for its whole life, but hands out only
 * non-owning access to them.
 */
#include "model/meters/SpectrumAnalyzer.h"

#include "model/io/IReceiverSocket.h"
#include "model/meters/IMeter.h"

namespace OrvennaCore {

SpectrumAnalyzer::SpectrumAnalyzer(const QVector<std::shared_ptr<IMeter>> &bandMeters,
                                   std::shared_ptr<IReceiverSocket> inputSocket, QObject *parent)
    : ISpectrumAnalyzer(parent), m_bandMeters(bandMeters), m_inputSocket(std::move(inputSocket))
{}

SpectrumAnalyzer::~SpectrumAnalyzer() = default;

QVector<std::weak_ptr<IMeter>> SpectrumAnalyzer::meters() const
{
    // Callers must lock each reference before use, and holding the list does not prolong a meter's
    // life.
    QVector<std::weak_ptr<IMeter>> meters;
    meters.reserve(m_bandMeters.size());
    for (const auto &meter : m_bandMeters)
        meters.append(meter);
    return meters;
}

IReceiverSocket *SpectrumAnalyzer::inputSocket() const
{
    // The pointer must not be kept beyond the socket's last owner.
    return m_inputSocket.get();
}

} // namespace OrvennaCore
