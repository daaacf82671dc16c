/*
 * Presents the analyser's band meters as rows and routes a chosen sender socket into the
 * analyser's input. The bands are fixed at construction and held by guarded pointers, so a
 * destroyed meter leaves its row in place but reads as null.
 */
#include "ui/channels/meters/SpectrumAnalyzer.h"

#include "ui/io/sockets/SenderSocket.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/ISpectrumAnalyzer.h"

namespace UserInterface {

// The analyser is held by a plain pointer and may be null; otherwise it must still exist whenever
// setSource is called.
SpectrumAnalyzer::SpectrumAnalyzer(OrvennaCore::ISpectrumAnalyzer *analyzer, QList<IMeter *> bands,
                                   QObject *parent)
    : QAbstractListModel(parent), m_analyzer(analyzer), m_bands(bands.cbegin(), bands.cend())
{}

SenderSocket *SpectrumAnalyzer::source() const
{
    return m_source.data();
}

void SpectrumAnalyzer::setSource(SenderSocket *source)
{
    m_source = source;
    OrvennaCore::IReceiverSocket *input = m_analyzer ? m_analyzer->inputSocket() : nullptr;
    if (!input)
        return;
    // A null source, or one whose core socket has gone, gives a null pointer here, which is then
    // passed on as the route.
    const std::shared_ptr<OrvennaCore::ISenderSocket> wanted =
        source ? source->socket().lock() : std::shared_ptr<OrvennaCore::ISenderSocket>();
    // Compares core sockets, so two wrappers of the same socket cause no new routing and no
    // signal.
    if (wanted == input->routedSocket().lock())
        return;
    input->routeTo(wanted);
    emit sourceChanged();
}

IMeter *SpectrumAnalyzer::itemAt(int index) const
{
    return index >= 0 && index < m_bands.size() ? m_bands.at(index) : nullptr;
}

int SpectrumAnalyzer::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_bands.size();
}

QVariant SpectrumAnalyzer::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != Qt::DisplayRole)
        return QVariant();
    return QVariant::fromValue(m_bands.at(index.row()).data());
}

} // namespace UserInterface
