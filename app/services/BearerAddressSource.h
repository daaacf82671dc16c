#pragma once

#include "app/services/IAddressSource.h"

#include <QtGlobal>

// The bearer API is deprecated but still the one source of per-configuration interfaces.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

#include <QNetworkConfiguration>

#include <memory>
#include <vector>

class QNetworkConfigurationManager;
class QNetworkSession;

namespace Orvenna::UI {

// Follows the network configurations of Qt's bearer management and holds one (never opened)
// session per configuration identifier. The only place that touches the deprecated bearer API.
class BearerAddressSource : public IAddressSource
{
    Q_OBJECT
public:
    explicit BearerAddressSource(QObject *parent = nullptr);
    ~BearerAddressSource() override;

    QList<QList<QNetworkAddressEntry>> sessionEntries() const override;

public slots:
    void addExistingNetworkConfigurations();
    void networkConfigurationAdded(const QNetworkConfiguration &configuration);
    void networkConfigurationRemoved(const QNetworkConfiguration &configuration);
    void networkConfigurationChanged(const QNetworkConfiguration &configuration);

private:
    struct SessionDeleter
    {
        void operator()(QNetworkSession *session) const;
    };
    using HeldSession = std::unique_ptr<QNetworkSession, SessionDeleter>;

    std::vector<HeldSession>::iterator findSession(const QString &identifier);

    QNetworkConfigurationManager *m_manager = nullptr;
    std::vector<HeldSession> m_sessions;
};

} // namespace Orvenna::UI

QT_WARNING_POP
