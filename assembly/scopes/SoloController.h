/*
 * Keeps a set of solo channels and one alt source, and joins them when applyAltSource runs, called
 * directly or set off by a change in the source's sockets.
 */
#pragma once

#include "assembly/scopes/ISoloController.h"

#include <QMetaObject>
#include <QPointer>

#include <vector>

namespace OrvennaCore {

class SoloController : public ISoloController
{
    Q_OBJECT
public:
    explicit SoloController(QObject *parent = nullptr);
    ~SoloController() override;

    void addSoloChannel(ISoloChannel *channel) override;
    void setAltSource(Orvenna::Core::IAudioSource *source) override;
    bool altSourceIsNotMono() const override;

public slots:
    void applyAltSource() override;

private:
    void disconnectSource();

    // A solo channel that goes away is skipped.
    std::vector<QPointer<ISoloChannel>> m_soloChannels;
    Orvenna::Core::IAudioSource *m_altSource = nullptr;
    // Belongs to the current alt source: emptied and refilled when another is set.
    std::vector<QMetaObject::Connection> m_sourceConnections;
};

} // namespace OrvennaCore
