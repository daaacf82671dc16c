/*
 * Declares the selection that views bind to: a fixed list object whose contents change, a
 * single-selection switch and a cached enabled flag. Changes go through the three invokable
 * methods or the destruction of a send, and both routes end in currentSelectionChanged.
 */
#pragma once

#include <QObject>

namespace UserInterface {

class IMatrixBusSend;
class MatrixSelectionList;

// The matrix sends a view edits together ("MatrixSendSelectionModel"). A selected send that is destroyed
// leaves the selection.
class MatrixSelectionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::MatrixSelectionList *currentSelection READ currentSelection NOTIFY
                   currentSelectionChanged)
    Q_PROPERTY(bool singleSelectionModeEnabled READ singleSelectionModeEnabled WRITE
                   setSingleSelectionModeEnabled NOTIFY singleSelectionModeEnabledChanged)
    Q_PROPERTY(bool hasEnabledSends READ hasEnabledSends NOTIFY hasEnabledSendsChanged)

public:
    explicit MatrixSelectionModel(QObject *parent = nullptr);

    // The pointer stays the same for the model's life; currentSelectionChanged means that the
    // contents differ.
    MatrixSelectionList *currentSelection() const { return m_selection; }
    bool singleSelectionModeEnabled() const { return m_singleSelectionMode; }
    void setSingleSelectionModeEnabled(bool enabled);
    bool hasEnabledSends() const { return m_hasEnabledSends; }

    Q_INVOKABLE void addSelection(UserInterface::IMatrixBusSend *send);
    Q_INVOKABLE void removeSelection(UserInterface::IMatrixBusSend *send);
    Q_INVOKABLE void clear();

signals:
    void currentSelectionChanged();
    void singleSelectionModeEnabledChanged();
    void hasEnabledSendsChanged();

private:
    void unwatch(IMatrixBusSend *send);
    void updateHasEnabledSends();
    // Takes a QObject because it is connected to QObject::destroyed; the argument serves as an
    // address.
    void forgetSend(QObject *send);

    // A child of this model, so it is destroyed along with it.
    MatrixSelectionList *const m_selection;
    bool m_singleSelectionMode = false;
    bool m_hasEnabledSends = false;
};

} // namespace UserInterface
