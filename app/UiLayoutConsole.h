#pragma once

#include "pluginhost/LayoutSources.h"

#include <QPointer>

#include <map>
#include <memory>

namespace UserInterface {

class ChannelBank;
class Console;

// The banks of the user-interface console as the plug-ins' layout controller reads them. A bank
// that is gone reads as no bank.
class UiLayoutConsole : public Orvenna::UI::ILayoutConsole
{
public:
    explicit UiLayoutConsole(Console *console);
    ~UiLayoutConsole() override;

    int bankCount() const override;
    const Orvenna::UI::ILayoutBank *bankWithIndex(quint16 bankIndex) const override;
    const Orvenna::UI::ILayoutBank *masterBank() const override;

private:
    class Bank;

    const Orvenna::UI::ILayoutBank *layoutOf(ChannelBank *bank) const;

    const QPointer<Console> m_console;
    // One face per bank seen, kept while the console lives.
    mutable std::map<const ChannelBank *, std::unique_ptr<Bank>> m_banks;
};

} // namespace UserInterface
