/*
 * Presents the console's banks through small adapters. Each lookup asks the console for a live
 * bank, and layoutOf turns that bank into its cached face, which reads index and channels from the
 * bank at the time of the call. Console and banks are held by weak pointers, so a face whose bank
 * has been deleted answers index 0 and no channels.
 */
#include "app/UiLayoutConsole.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"

namespace UserInterface {

class UiLayoutConsole::Bank : public Orvenna::UI::ILayoutBank
{
public:
    explicit Bank(ChannelBank *bank) : m_bank(bank) {}

    // The pointer of a deleted bank has become null, so an old face does not match a new bank at
    // the same address.
    bool isFor(const ChannelBank *bank) const { return m_bank == bank; }

    quint16 bankIndex() const override { return m_bank ? m_bank->bankIndex() : 0; }

    bool channelAt(quint16 position, Strip &strip) const override
    {
        const Channel *const channel = m_bank ? m_bank->channelAt(position) : nullptr;
        if (!channel)
            return false;
        strip = {channel->stripType(), channel->channelNumber()};
        return true;
    }

private:
    const QPointer<ChannelBank> m_bank;
};

UiLayoutConsole::UiLayoutConsole(Console *console) : m_console(console) {}

UiLayoutConsole::~UiLayoutConsole() = default;

int UiLayoutConsole::bankCount() const
{
    return m_console && m_console->consoleBanks() ? m_console->consoleBanks()->count() : 0;
}

const Orvenna::UI::ILayoutBank *UiLayoutConsole::bankWithIndex(quint16 bankIndex) const
{
    if (!m_console || !m_console->consoleBanks())
        return nullptr;
    return layoutOf(m_console->consoleBanks()->bankWithIndex(bankIndex));
}

const Orvenna::UI::ILayoutBank *UiLayoutConsole::masterBank() const
{
    return m_console ? layoutOf(m_console->masterBank()) : nullptr;
}

const Orvenna::UI::ILayoutBank *UiLayoutConsole::layoutOf(ChannelBank *bank) const
{
    if (!bank)
        return nullptr;
    // Indexing inserts an empty slot for a bank not seen before. Replacing a stale face deletes
    // it, which ends pointers handed out earlier for it.
    std::unique_ptr<Bank> &face = m_banks[bank];
    // A new bank may have the address of one that is gone.
    if (!face || !face->isFor(bank))
        face = std::make_unique<Bank>(bank);
    return face.get();
}

} // namespace UserInterface
