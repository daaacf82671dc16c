#pragma once

#include <QObject>

namespace Orvenna::UI {

class OverviewMode
{
    Q_GADGET
public:
    enum _Mode
    {
        None = 0,
        Edit = 1,
        EditOrganizeBanks = 2,
        EditSetMasterBank = 3,
        EditBanks = 4,
    };
    Q_ENUM(_Mode)
};

// View state that QML and UI plug-ins share: the overview screen's mode and the snapshot selected
// in the session menu (-1 for none).
class UiSharedViewState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::OverviewMode::_Mode overviewMode READ overviewMode WRITE setOverviewMode NOTIFY
                   overviewModeChanged)
    Q_PROPERTY(
        int selectedSnapshot READ selectedSnapshot WRITE setSelectedSnapshot NOTIFY selectedSnapshotChanged)
public:
    explicit UiSharedViewState(QObject *parent = nullptr);

    OverviewMode::_Mode overviewMode() const;
    // Leaving edit mode for None also emits overviewEditFinished.
    void setOverviewMode(OverviewMode::_Mode mode);
    int selectedSnapshot() const;
    void setSelectedSnapshot(int snapshot);

signals:
    void overviewModeChanged();
    void overviewEditFinished();
    void selectedSnapshotChanged();

private:
    OverviewMode::_Mode m_overviewMode = OverviewMode::None;
    int m_selectedSnapshot = 0;
};

} // namespace Orvenna::UI
