/*
 * Declares the factory that wraps a core output, together with its panner, as a UI output, keeping
 * the pan, source and meter factories handed over at construction.
 */
#pragma once

#include "ui/channels/blocks/IOutputFactory.h"

#include <QObject>

namespace UserInterface {

class IAudioSourceFactory;
class IMeterFactory;
class IPanFactory;

class OutputFactory : public QObject, public IOutputFactory
{
    Q_OBJECT

public:
    OutputFactory(IPanFactory *pans, IAudioSourceFactory *sources, IMeterFactory *meters,
                  QObject *parent = nullptr);

    Output *create(OrvennaCore::IOutput *output, Orvenna::Core::IPanner *panner, QObject *parent) override;

private:
    // The implicit destructor deletes none of these raw pointers.
    IPanFactory *const m_pans;
    IAudioSourceFactory *const m_sources;
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
