/*
 * Declares the object that ties the session, the banks, the analysers and three channel models
 * together for QML. The models are created by the console as its children, while the other objects
 * are passed in and only pointed to. Properties marked CONSTANT keep the same object for the
 * console's life, though its contents may change; master bank, selection and spill model can be
 * replaced and have a change signal each.
 */
#pragma once

#include "ui/channels/console/IConsole.h"

#include <QObject>

namespace OrvennaCore {
class IConsole;
}

namespace Orvenna::UI {
class IConsoleSettings;
}

namespace UserInterface {

class Channel;
class ChannelBank;
class ChannelList;
class ChannelModel;
class ConsoleBanks;
// Only declared here, so the compiler does not yet know that it derives from ChannelModel.
class PinnedChannelModel;

// The root through which QML reaches the console ("uiModel").
//
// The session wrapper and the analysers are taken by their QObject face: the console needs only
// the session's "channels", "sessionLoading" and sessionLoadingStateChanged.
class Console : public QObject, public Orvenna::UI::IConsole
{
    Q_OBJECT
    Q_PROPERTY(QObject *session READ session CONSTANT)
    Q_PROPERTY(UserInterface::ConsoleBanks *banks READ consoleBanks CONSTANT)
    Q_PROPERTY(
        UserInterface::ChannelBank *masterBank READ masterBank WRITE setMasterBank NOTIFY masterBankChanged)
    Q_PROPERTY(UserInterface::ChannelModel *pinnedChannels READ pinnedChannels CONSTANT)
    Q_PROPERTY(UserInterface::ChannelModel *unusedChannels READ unusedChannels CONSTANT)
    Q_PROPERTY(UserInterface::ChannelModel *controlGroups READ controlGroups CONSTANT)
    Q_PROPERTY(UserInterface::Channel *currentSelection READ currentSelection NOTIFY currentSelectionChanged)
    Q_PROPERTY(QObject *spectrumAnalyzerLeft READ spectrumAnalyzerLeft CONSTANT)
    Q_PROPERTY(QObject *spectrumAnalyzerRight READ spectrumAnalyzerRight CONSTANT)
    Q_PROPERTY(UserInterface::ChannelModel *cgSpillModel READ cgSpillModel WRITE setCgSpillModel NOTIFY
                   cgSpillModelChanged)

public:
    Console(OrvennaCore::IConsole *coreConsole, QObject *session, ConsoleBanks *banks,
            QObject *spectrumAnalyzerLeft, QObject *spectrumAnalyzerRight,
            const Orvenna::UI::IConsoleSettings *settings, QObject *parent = nullptr);

    // Defined in the source file, because turning a ConsoleBanks pointer into its interface needs
    // the full class.
    IConsoleBanks *banks() const override;
    ChannelBank *masterBank() const override { return m_masterBank; }
    // Accepts null for no master. The bank given is taken out of the ordinary banks, and the one
    // it replaces is put back there.
    void setMasterBank(ChannelBank *bank);

    QObject *session() const { return m_session; }
    ConsoleBanks *consoleBanks() const { return m_banks; }
    // Not inline like its neighbours: the conversion to ChannelModel needs the full
    // PinnedChannelModel.
    ChannelModel *pinnedChannels() const;
    ChannelModel *unusedChannels() const { return m_unusedChannels; }
    ChannelModel *controlGroups() const { return m_controlGroups; }
    Channel *currentSelection() const { return m_currentSelection; }
    QObject *spectrumAnalyzerLeft() const { return m_spectrumAnalyzerLeft; }
    QObject *spectrumAnalyzerRight() const { return m_spectrumAnalyzerRight; }
    ChannelModel *cgSpillModel() const { return m_cgSpillModel; }
    void setCgSpillModel(ChannelModel *model);
    OrvennaCore::IConsole *coreConsole() const { return m_coreConsole; }

    // Null clears the selection; choosing the current channel again emits nothing.
    Q_INVOKABLE void selectChannel(UserInterface::Channel *channel);
    // The channel after the selection, wrapping within the master bank or across the banks.
    Q_INVOKABLE UserInterface::Channel *nextChannel() const;
    // Null when nothing is selected, as with nextChannel().
    Q_INVOKABLE UserInterface::Channel *previousChannel() const;

signals:
    void masterBankChanged();
    void currentSelectionChanged();
    void cgSpillModelChanged();

private slots:
    void sessionLoadingStateChanged();

private:
    // Requires a selection; compares the master bank's number with the bank stored in the selected
    // channel.
    bool selectionInMasterBank() const;

    OrvennaCore::IConsole *const m_coreConsole;
    QObject *const m_session;
    ConsoleBanks *const m_banks;
    // Null until a master is set, and again from the start of each session load.
    ChannelBank *m_masterBank = nullptr;
    PinnedChannelModel *const m_pinnedChannels;
    ChannelModel *const m_unusedChannels;
    // Filled in the constructor from the session's channel list and not refreshed by this class
    // afterwards.
    ChannelModel *const m_controlGroups;
    ChannelModel *m_cgSpillModel = nullptr;
    Channel *m_currentSelection = nullptr;
    QObject *const m_spectrumAnalyzerLeft;
    QObject *const m_spectrumAnalyzerRight;
    // Read when a bank becomes master, to give it the configured master index.
    const Orvenna::UI::IConsoleSettings *const m_settings;
};

} // namespace UserInterface
