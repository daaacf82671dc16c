/*
 * Declares a proxy model that QML can fill with a port model and a type filter. The parser status
 * interface tells it when the initial property values are in, which is when it first invalidates
 * the filter; later filter changes take effect at once.
 */
#pragma once

#include <QQmlParserStatus>
#include <QSortFilterProxyModel>

namespace UserInterface {

class Port;
class PortModel;

// The ports of one type, for QML. It filters once the QML component is complete; status is Filtering
// until the proxy has been filtered again.
class FilteredPortModel : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(UserInterface::PortModel *sourceModel READ portModel WRITE setPortModel NOTIFY sourceChanged)
    Q_PROPERTY(PortTypeFilter portTypeFilter READ portTypeFilter WRITE setPortTypeFilter NOTIFY
                   portTypeFilterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status
    {
        Ready = 0,
        Filtering = 1,
    };
    Q_ENUM(Status)

    enum PortTypeFilter
    {
        // These numbers are compared directly with the port's own type, so they must not be
        // renumbered alone.
        PortInternal = 0,
        PortLocal = 1,
        PortWrexa = 2,
        // The default, which shows no ports.
        PortNone = 3,
    };
    Q_ENUM(PortTypeFilter)

    explicit FilteredPortModel(QObject *parent = nullptr);

    // Null if no source is set or if the source is another kind of model.
    PortModel *portModel() const;
    void setPortModel(PortModel *model);
    PortTypeFilter portTypeFilter() const { return m_filter; }
    void setPortTypeFilter(PortTypeFilter filter);
    int count() const { return rowCount(); }
    Status status() const { return m_status; }

    Q_INVOKABLE UserInterface::Port *itemAt(int index) const;

    // Nothing to prepare before the properties are set, but the interface requires the method.
    void classBegin() override {}
    // Until this is called, a change of filter does not refilter the rows, which also matters for
    // an instance made from C++.
    void componentComplete() override;

signals:
    void sourceChanged();
    void portTypeFilterChanged();
    void countChanged();
    void statusChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void filterAgain();
    void setStatus(Status status);

    PortTypeFilter m_filter = PortNone;
    Status m_status = Ready;
    bool m_completed = false;
};

} // namespace UserInterface
