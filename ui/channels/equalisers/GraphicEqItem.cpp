/*
 * Connects a graphic equaliser in the core with its UI item: edits go down to the core, and core
 * signals come back through the connections made in the constructor. Gang state is looked up
 * through the core's gang controller on each call, and both the controller and the gang may be
 * absent. Joining and leaving finish by emitting the core's currentGangChanged, which returns here
 * as the three gang signals.
 */
#include "ui/channels/equalisers/GraphicEqItem.h"

#include "model/blocks/IGraphicEqualiser.h"

namespace UserInterface {

GraphicEqItem::GraphicEqItem(OrvennaCore::IGraphicEqualiser *equaliser, GraphicEqBandModel *bands,
                             IMeter *inputMeter, IMeter *outputMeter, ReceiverSocket *receiverSocket,
                             SenderSocket *senderSocket, QObject *parent)
    : IGraphicEqItem(parent), m_equaliser(equaliser), m_bands(bands), m_inputMeter(inputMeter),
      m_outputMeter(outputMeter), m_receiverSocket(receiverSocket), m_senderSocket(senderSocket)
{
    connect(equaliser, &OrvennaCore::IGraphicEqualiser::enabledChanged, this,
            &IGraphicEqItem::enabledChanged);
    connect(equaliser, &OrvennaCore::IGraphicEqualiser::outputTrimChanged, this,
            &IGraphicEqItem::outputTrimChanged);
    connect(equaliser, &OrvennaCore::CoreObject::safeEnabledChanged, this,
            &IGraphicEqItem::safeEnabledChanged);
    // Membership, colour and id all derive from the current gang, so one core signal has to
    // refresh all three.
    connect(equaliser, &OrvennaCore::IGraphicEqualiser::currentGangChanged, this, [this] {
        emit belongsToGangChanged();
        emit gangColorChanged();
        emit gangIdChanged();
    });
}

bool GraphicEqItem::enabled() const
{
    return m_equaliser->enabled();
}

void GraphicEqItem::setEnabled(bool enabled)
{
    m_equaliser->setEnabled(enabled);
}

float GraphicEqItem::outputTrim() const
{
    return m_equaliser->outputTrim();
}

void GraphicEqItem::setOutputTrim(float trim)
{
    m_equaliser->setOutputTrim(trim);
}

bool GraphicEqItem::safeEnabled() const
{
    return m_equaliser->isSafeEnabled();
}

void GraphicEqItem::setSafeEnabled(bool safe)
{
    m_equaliser->setSafeEnabled(safe);
}

void GraphicEqItem::flatten()
{
    m_equaliser->flatten();
}

bool GraphicEqItem::belongsToGang() const
{
    // The controller holds the gang weakly, so a gang that has been destroyed counts as none.
    return m_equaliser->gangController() && !m_equaliser->gangController()->gang().expired();
}

QColor GraphicEqItem::gangColor() const
{
    if (!m_equaliser->gangController())
        return QColor(Qt::transparent);
    // Locking keeps the gang alive while its colour is read.
    const auto gang = m_equaliser->gangController()->gang().lock();
    const QColor color = gang ? QColor(gang->color) : QColor();
    // Having no gang and having a gang with an invalid colour both give transparent, so the caller
    // always receives a valid colour.
    return color.isValid() ? color : QColor(Qt::transparent);
}

quint64 GraphicEqItem::gangId() const
{
    if (!m_equaliser->gangController())
        return 0;
    const auto gang = m_equaliser->gangController()->gang().lock();
    // 0 means no gang.
    return gang ? gang->id : 0;
}

IGang *GraphicEqItem::currentGang() const
{
    if (!belongsToGang())
        return nullptr;
    // Makes a new wrapper on each call, so two results for the same gang are different pointers;
    // compare gangId() instead.
    return new GraphicEqGang(m_equaliser->gangController()->gang());
}

bool GraphicEqItem::assignToGang(IGang *gang)
{
    // Null for a null argument and for a gang of another kind, both of which are refused.
    auto *equaliserGang = dynamic_cast<GraphicEqGang *>(gang);
    if (!equaliserGang || !m_equaliser->gangController())
        return false;
    const bool joined = m_equaliser->gangController()->joinGang(equaliserGang->coreGang());
    // Emitted on the core object after the join, so that its other listeners hear it too and read
    // the new state. It is sent even when joining failed; the return value alone tells the
    // outcome.
    emit m_equaliser->currentGangChanged();
    return joined;
}

bool GraphicEqItem::removeFromGang()
{
    if (!m_equaliser->gangController())
        return false;
    const bool left = m_equaliser->gangController()->leaveGang();
    emit m_equaliser->currentGangChanged();
    return left;
}

bool GraphicEqItem::copyFrom(QObject *source)
{
    // A null source or an object of another class gives null, and the result is then false without
    // calling the core.
    auto *other = qobject_cast<GraphicEqItem *>(source);
    return other && m_equaliser->copyFrom(other->m_equaliser);
}

} // namespace UserInterface
