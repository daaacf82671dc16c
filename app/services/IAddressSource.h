#pragma once

#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>

namespace Orvenna::UI {

// The machine's network sessions as the console status sees them: for each held session, in
// order, the address entries of its interface.
class IAddressSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<QList<QNetworkAddressEntry>> sessionEntries() const = 0;

signals:
    // A session was added, removed or changed.
    void sessionsChanged();
};

} // namespace Orvenna::UI
