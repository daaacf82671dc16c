/*
 * Implements the session wrapper: name, file URL and autosave calls go through to the core
 * session, and the active solo channel is tracked here. The constructor picks the first solo strip
 * and listens to the others, so that activating one makes it the active channel.
 */
#include "ui/channels/session/Session.h"

#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/io/GlobalTapTempoControl.h"

#include "assembly/session/ISession.h"
#include "model/blocks/IInput.h"
#include "model/channels/IAudioChannel.h"
#include "model/meters/IMeter.h"
#include "model/meters/IStereoMeter.h"

namespace UserInterface {

namespace {

// The solo meter shows the active solo channel's input meter: it is told to announce its level.
void refreshMeter(SoloChannel *channel)
{
    // Gives null for a core channel that is not an audio channel, which then has no input meter to
    // refresh.
    const auto *audio = dynamic_cast<const OrvennaCore::IAudioChannel *>(channel->coreChannel());
    if (!audio || !audio->input())
        return;
    if (const auto meter = audio->input()->meter()) {
        if (const auto left = meter->left())
            left->refresh();
        if (const auto right = meter->right())
            right->refresh();
    }
}

} // namespace

Session::Session(OrvennaCore::ISession *session, const Parts &parts, QObject *parent)
    : QObject(parent), m_session(session), m_parts(parts)
{
    if (m_session && m_session->globalTapTempoControl())
        m_globalTapTempoControl = new GlobalTapTempoControl(m_session->globalTapTempoControl(), this);
    if (!m_parts.channels)
        return;
    for (Channel *channel : m_parts.channels->channels()) {
        auto *solo = qobject_cast<SoloChannel *>(channel);
        // Both the wrapper class and the strip type must say solo, the same type test that
        // setActiveSoloChannel() applies.
        if (!solo || channel->stripType() != OrvennaTypes::StripTypeSolo)
            continue;
        if (!m_activeSoloChannel)
            setActiveSoloChannel(solo);
        // The direct connection makes the switch happen before the soloActivated emission returns.
        connect(
            solo, &SoloChannel::soloActivated, solo, [this, solo] { setActiveSoloChannel(solo); },
            Qt::DirectConnection);
    }
}

QString Session::name() const
{
    return m_session->name();
}

// Emits nothing itself: nameChanged comes back from the core through the connection made in the
// session factory.
void Session::setName(const QString &name)
{
    m_session->setName(name);
}

QString Session::fileUrl() const
{
    return m_session->fileUrl();
}

void Session::setFileUrl(const QString &fileUrl)
{
    m_session->setFileUrl(fileUrl);
}

bool Session::autosaveOn() const
{
    return m_session->autoSaveOn();
}

void Session::setAutosaveOn(bool on)
{
    m_session->setAutoSaveOn(on);
}

bool Session::autosaveTempDisabled() const
{
    return m_session->autosaveTemporaryDisabled();
}

bool Session::sessionLoading() const
{
    return m_session->isSessionLoading();
}

void Session::setActiveSoloChannel(SoloChannel *channel)
{
    if (!channel || channel == m_activeSoloChannel || channel->stripType() != OrvennaTypes::StripTypeSolo)
        return;
    m_activeSoloChannel = channel;
    emit activeSoloChannelChanged();
    // Refreshed after the signal, so that views which have just moved to the new channel receive
    // its level.
    refreshMeter(channel);
}

} // namespace UserInterface
