#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Orvenna::Core {
class WrexaCard;
}

namespace Orvenna::UI {

// One KLANG IP set-up of the card in a slot: record 0 is the static one, record 1 the one in use.
class KlangIpConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY dataChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask NOTIFY dataChanged)
    Q_PROPERTY(QString gateway READ gateway NOTIFY dataChanged)
    Q_PROPERTY(bool dhcpEnabled READ dhcpEnabled NOTIFY dataChanged)

public:
    KlangIpConfiguration(std::shared_ptr<Orvenna::Core::WrexaCard> card, int record, QObject *parent);

    QString ipAddress() const;
    QString subnetMask() const;
    QString gateway() const;
    bool dhcpEnabled() const;

signals:
    void dataChanged();

private:
    const std::shared_ptr<Orvenna::Core::WrexaCard> m_card;
    const int m_record;
};

} // namespace Orvenna::UI
