#include "ui/io/wrexa/KlangIpConfiguration.h"

#include "io/cardslots/WrexaCard.h"

#include <QHostAddress>

namespace Orvenna::UI {

namespace {

QString dotted(quint32 address)
{
    return QHostAddress(address).toString();
}

} // namespace

KlangIpConfiguration::KlangIpConfiguration(std::shared_ptr<Orvenna::Core::WrexaCard> card, int record,
                                           QObject *parent)
    : QObject(parent), m_card(std::move(card)), m_record(record)
{}

QString KlangIpConfiguration::ipAddress() const
{
    return dotted(m_card ? m_card->klangIpConfig(m_record).ipAddress : 0);
}

QString KlangIpConfiguration::subnetMask() const
{
    return dotted(m_card ? m_card->klangIpConfig(m_record).netmask : 0);
}

QString KlangIpConfiguration::gateway() const
{
    return dotted(m_card ? m_card->klangIpConfig(m_record).gateway : 0);
}

bool KlangIpConfiguration::dhcpEnabled() const
{
    return m_card && m_card->klangIpConfig(m_record).dhcpEnabled;
}

} // namespace Orvenna::UI
