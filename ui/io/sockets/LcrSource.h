/*
 * Declares the source with a third, centre socket.
 */
#pragma once

#include "ui/io/sockets/AudioSource.h"

namespace UserInterface {

class LcrSource : public AudioSource
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::SenderSocket *centerSocket READ centerSocket CONSTANT)

public:
    LcrSource(Orvenna::Core::IAudioSource *source, SenderSocket *left, SenderSocket *right,
              SenderSocket *center, QObject *parent);

    SenderSocket *centerSocket() const { return m_center; }
    // Gives three entries, with the centre at index 2, so code that reads just the first two still
    // works.
    QList<SenderSocket *> sockets() const override;

private:
    SenderSocket *const m_center;
};

} // namespace UserInterface
