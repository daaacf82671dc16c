/*
 * Keeps a set of selected sends and a cached flag telling whether at least one of them is enabled.
 * A send is watched from the moment it is added until it is removed, cleared or destroyed. Every
 * change of the list is followed first by a refresh of the flag and then by
 * currentSelectionChanged, so listeners to the latter read a flag that is up to date.
 */
#include "ui/channels/matrix/MatrixSelectionModel.h"

#include "ui/UiLog.h"
#include "ui/channels/matrix/IMatrixBusSend.h"
#include "ui/channels/matrix/MatrixSelectionList.h"

#include <QDebug>

#include <algorithm>

namespace UserInterface {

MatrixSelectionModel::MatrixSelectionModel(QObject *parent)
    : QObject(parent), m_selection(new MatrixSelectionList(this))
{}

void MatrixSelectionModel::setSingleSelectionModeEnabled(bool enabled)
{
    if (m_singleSelectionMode == enabled)
        return;
    // With two or more sends selected, all are dropped rather than one being kept. This can happen
    // just when the mode is switched on, as single mode holds at most one send.
    if (m_selection->count() > 1)
        clear();
    m_singleSelectionMode = enabled;
    emit singleSelectionModeEnabledChanged();
}

void MatrixSelectionModel::addSelection(IMatrixBusSend *send)
{
    if (!send)
        return;
    // A second entry would also double the connections below.
    if (m_selection->contains(send)) {
        qCWarning(uiLog) << "Cannot add send to selection - send already added.";
        return;
    }
    if (m_singleSelectionMode)
        clear();
    connect(send, &IMatrixBusSend::enabledChanged, this, &MatrixSelectionModel::updateHasEnabledSends);
    connect(send, &QObject::destroyed, this, &MatrixSelectionModel::forgetSend);
    m_selection->append(send);
    updateHasEnabledSends();
    emit currentSelectionChanged();
}

void MatrixSelectionModel::removeSelection(IMatrixBusSend *send)
{
    // A null send ends here too, because contains() answers false for it.
    if (!m_selection->contains(send)) {
        qCWarning(uiLog) << "Could not remove send from selection";
        return;
    }
    m_selection->remove(send);
    unwatch(send);
    updateHasEnabledSends();
    emit currentSelectionChanged();
}

void MatrixSelectionModel::clear()
{
    for (IMatrixBusSend *send : m_selection->sends())
        unwatch(send);
    m_selection->clear();
    updateHasEnabledSends();
    emit currentSelectionChanged();
}

void MatrixSelectionModel::unwatch(IMatrixBusSend *send)
{
    // Drops both connections made in addSelection, so a send added again later is not heard twice.
    disconnect(send, nullptr, this, nullptr);
}

void MatrixSelectionModel::updateHasEnabledSends()
{
    const QList<IMatrixBusSend *> &sends = m_selection->sends();
    // An empty selection gives false.
    const bool enabled =
        std::any_of(sends.cbegin(), sends.cend(), [](const IMatrixBusSend *send) { return send->enabled(); });
    if (enabled == m_hasEnabledSends)
        return;
    m_hasEnabledSends = enabled;
    emit hasEnabledSendsChanged();
}

void MatrixSelectionModel::forgetSend(QObject *send)
{
    // Must come before the refresh, which calls enabled() on the sends still listed.
    m_selection->removeObject(send);
    updateHasEnabledSends();
    emit currentSelectionChanged();
}

} // namespace UserInterface
