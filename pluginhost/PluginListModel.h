#pragma once

#include <QAbstractListModel>

namespace Orvenna::UI {

class IPluginManager;

// The loaded UI plug-ins for the "Extensions" view. Reads the host live and emits no change
// signals: a view made before loading shows an empty list until it is made again.
class PluginListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles
    {
        PluginNameRole = Qt::UserRole + 1,
        PluginViewHeaderRole,
        PluginDescriptionRole,
        PluginColorRole,
        PluginProvidesViewRole,
        PluginViewUrlRole,
        PluginIconUrlRole,
        PluginModelRole,
    };

    // QML's constructor: takes the host the program registered.
    explicit PluginListModel(QObject *parent = nullptr);
    PluginListModel(IPluginManager *host, QObject *parent);

    // The host every model made by QML reads; the composition root sets it once the host exists.
    static void setProgramPluginManager(IPluginManager *host);

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    IPluginManager *m_host;
};

} // namespace Orvenna::UI
