/*
 * Assembles a complete graphic equaliser model on request, using an equaliser factory, the console
 * settings and an address builder factory that are all fixed at construction. The object keeps
 * nothing between calls, so a second call builds a second, separate model.
 */
#pragma once

#include "assembly/blocks/IGraphicEqualiserModelFactory.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

class IGraphicEqualiserFactory;
class IOscAddressBuilderFactory;

class GraphicEqualiserModelFactory : public QObject, public IGraphicEqualiserModelFactory
{
    Q_OBJECT
public:
    // The two factories are not owned.
    GraphicEqualiserModelFactory(IGraphicEqualiserFactory *equaliserFactory,
                                 std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                                 IOscAddressBuilderFactory *addressBuilderFactory, QObject *parent = nullptr);

    // Null without its collaborators.
    IGraphicEqualiserModel *createGraphicEqualiserModel(IConsoleState *consoleState,
                                                        QObject *parent) override;

private:
    IGraphicEqualiserFactory *const m_equaliserFactory;
    // Held as a shared pointer, so the settings live at least as long as this factory; the
    // equaliser count is read anew on each call.
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_settings;
    IOscAddressBuilderFactory *const m_addressBuilderFactory;
};

} // namespace OrvennaCore
