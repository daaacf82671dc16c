/*
 * Declares the layout face for UI plug-ins over three separate sources. Bank and screen questions
 * are read-only, and the selected snapshot is the one thing plug-ins can change through it.
 */
#pragma once

#include "pluginhost/LayoutSources.h"
#include "pluginhost/interface/IConsoleUiPlugin.h"

namespace Orvenna::UI {

class UiSharedViewState;

// Answers UI plug-ins' questions about the fader-bank layout; reads and sets the selected snapshot.
class LayoutController : public ILayoutController
{
public:
    LayoutController(const ILayoutSettings *settings, const ILayoutConsole *console,
                     UiSharedViewState *viewState);

    quint16 numberOfScreens() const override;
    int bankCount() const override;
    quint16 channelsPerBank() const override;
    quint16 masterBankIndex() const override;
    LayoutChannel channelAt(ushort bank_index, ushort position) const override;
    int selectedSnapshot() const override;
    void setSelectedSnapshot(ushort snapshot) override;

private:
    // None of the three pointers is owned, so what they point to must outlive the controller.
    const ILayoutSettings *m_settings;
    const ILayoutConsole *m_console;
    UiSharedViewState *m_viewState;
};

} // namespace Orvenna::UI
