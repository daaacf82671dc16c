/*
 * Presents a macro to the UI from one of two sources. With a live core macro, index reads and
 * writes pass through to it and its signals are forwarded; otherwise the indexes live in this
 * object, which emits the signals itself. Name, icon and colour are stored here in both cases.
 */
#include "ui/channels/macros/Macro.h"

#include "assembly/macros/IMacro.h"

namespace UserInterface {

// A null core macro gives a value macro with macro index -1, because m_coreBacked records whether
// a core macro was there at construction, not whether it still is.
Macro::Macro(OrvennaCore::IMacro *macro, QObject *parent)
    : QObject(parent), m_macro(macro), m_coreBacked(macro != nullptr),
      m_macroIndex(macro ? macro->macroIndex() : -1)
{
    if (!macro)
        return;
    connect(macro, &OrvennaCore::IMacro::macroIndexChanged, this, &Macro::macroIndexChanged);
    connect(macro, &OrvennaCore::IMacro::modelIndexChanged, this, &Macro::modelIndexChanged);
}

Macro::Macro(const QString &name, int macroIndex, const QUrl &iconUrl, const QColor &color, QObject *parent)
    : QObject(parent), m_coreBacked(false), m_name(name), m_macroIndex(macroIndex), m_iconUrl(iconUrl),
      m_color(color)
{}

void Macro::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

// A core-backed macro whose core macro is gone keeps the index it last had.
int Macro::macroIndex() const
{
    return m_macro ? m_macro->macroIndex() : m_macroIndex;
}

void Macro::setMacroIndex(int macroIndex)
{
    // No signal is emitted on this path: the core's macroIndexChanged is already connected to
    // ours, and a second emit would notify twice.
    if (m_macro) {
        if (macroIndex != m_macro->macroIndex())
            m_macro->setMacroIndex(macroIndex);
        return;
    }
    // A core-backed macro gets here only after its core macro has gone; the write is then dropped
    // instead of turning it into a value macro.
    if (m_coreBacked || macroIndex == m_macroIndex)
        return;
    m_macroIndex = macroIndex;
    emit macroIndexChanged();
}

void Macro::setIconUrl(const QUrl &iconUrl)
{
    if (iconUrl == m_iconUrl)
        return;
    m_iconUrl = iconUrl;
    emit iconUrlChanged();
}

void Macro::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

int Macro::modelIndex() const
{
    return m_macro ? m_macro->modelIndex() : m_modelIndex;
}

void Macro::setModelIndex(int modelIndex)
{
    if (m_macro) {
        m_macro->setModelIndex(modelIndex);
        return;
    }
    if (m_coreBacked || modelIndex == m_modelIndex)
        return;
    m_modelIndex = modelIndex;
    emit modelIndexChanged();
}

} // namespace UserInterface
