#pragma once

#include <QSortFilterProxyModel>

namespace UserInterface {

class ChannelBusSend;
class ChannelBusSends;

// The aux sends or the group assigns of a channel's send list; the mode sits in the filter role.
class FilteredChannelBusSends : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Mode
    {
        AuxSends = 1,
        GroupAssigns = 2,
    };

    FilteredChannelBusSends(ChannelBusSends *sends, Mode mode, QObject *parent);

    int count() const { return rowCount(); }
    Q_INVOKABLE UserInterface::ChannelBusSend *sendAt(int index) const;

    // Re-filters after sends moved between aux and group buses.
    void refresh();

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace UserInterface
