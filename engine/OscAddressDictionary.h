#pragma once

#include "engine/messages/ConsoleMessage.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace EMS {

// The fixed word tree that translates between an OSC-style address such as /channel/12/input/trim and
// the kind, index, type, sub-index and parameter of a console message. Read-only once built.
class OscAddressDictionary
{
public:
    struct Level;

    // A parameter id (0-255), a block marker (type * 256 + parameter, 255 for none), or a level.
    struct Entry
    {
        int number = -1;
        std::shared_ptr<const Level> level;
    };

    struct Word
    {
        QString text;
        QVector<Entry> entries;
    };

    // "*" stands for the index, a word beginning "[0-" for the sub-index.
    struct Level
    {
        QVector<Word> words;
        QHash<QString, int> positions;
        int indexWord = -1;
        int subIndexWord = -1;

        const Word *find(const QString &text) const;
    };

    OscAddressDictionary();

    // Refills the card-slot list, the io level, the root and the kind table from the slot layouts.
    void buildRootLevels();

    // Empty for an invalid message or a kind without a word.
    QByteArray toOscPath(const ConsoleMessage &message) const;
    // Fills the fields the address reaches and the value of the first OSC argument; the caller
    // re-validates the message.
    void fromOscPath(ConsoleMessage &message, QByteArray packet) const;
    // Reads the first OSC argument into value and leaves the address alone in packet.
    static void readFirstArgument(QByteArray &packet, QVariant &value);
    static bool containsParameter(const Entry &entry, quint8 parameter);

    // The distinct levels of the tree and the entries they hold.
    struct Census
    {
        int levels = 0;
        int entries = 0;
    };
    Census census() const;

private:
    using LevelPointer = std::shared_ptr<const Level>;

    void buildLevels();
    LevelPointer slotLayout(bool madi) const;

    QHash<QString, int> m_kinds;
    LevelPointer m_root;
    LevelPointer m_io;
    LevelPointer m_wrexa;
    // The levels below the io level that buildRootLevels puts together.
    LevelPointer m_analyser, m_channel, m_fx, m_graphicEq, m_matrix, m_solo, m_system;
    LevelPointer m_wrexaMadi, m_wrexaNetwork, m_host, m_local, m_localAes, m_oscillator;
    bool m_slot1Madi = true;
    bool m_slot2Madi = false;
};

} // namespace EMS
