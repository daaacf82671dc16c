/*
 * Assembles a spectrum analyser for a number: one output meter per band and one internal receiver
 * socket, addressed under the same base path and then handed to the SpectrumAnalyzer. The socket
 * gets the meter factory's null meter; the band meters go to the analyser directly.
 */
#include "assembly/blocks/SpectrumAnalyzerFactory.h"

#include "assembly/console/InternalSocketInfo.h"
#include "assembly/console/InternalSockets.h"

#include "model/CommonHelpers.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/meters/IMeterFactory.h"
#include "model/meters/SpectrumAnalyzer.h"

namespace OrvennaCore {

SpectrumAnalyzerFactory::SpectrumAnalyzerFactory(
    std::shared_ptr<IMeterFactory> meterFactory,
    std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
    std::shared_ptr<IScopeManager> scopeManager)
    : m_meterFactory(std::move(meterFactory)), m_socketFactory(std::move(socketFactory)),
      m_scopeManager(std::move(scopeManager))
{}

ISpectrumAnalyzer *SpectrumAnalyzerFactory::createSpectrumAnalyzer(quint16 number, QObject *parent)
{
    // Checked before any allocation, so a refused call leaves nothing behind under parent.
    if (!m_meterFactory || !m_socketFactory)
        return nullptr;
    const QString base = Common::normalisePath(QStringLiteral("/analyser/%1").arg(number));

    QVector<std::shared_ptr<IMeter>> bandMeters;
    bandMeters.reserve(BandCount);
    // Bands count from 0, so with 32 of them the paths run from band/0 to band/31, in list order.
    for (int band = 0; band < BandCount; ++band)
        bandMeters.append(
            m_meterFactory->createOutputMeter(Common::joinPath(base, QStringLiteral("band/%1").arg(band))));

    auto *nameSource = new InternalSocketInfo(number, QString(), number, m_scopeManager, parent);
    // Analysers follow the session, not the snapshots.
    auto inputSocket = m_socketFactory->createInternalReceiverSocket(
        InternalSockets::SpectrumAnalyserKind, Common::joinPath(base, QStringLiteral("source")), nameSource,
        m_meterFactory->nullMeter(), InternalSockets::SingleSide, SessionOnly);
    return new SpectrumAnalyzer(bandMeters, inputSocket, parent);
}

} // namespace OrvennaCore
